/*
 * Copies shared variables out of the configuration into static vectors, and sets up the story
 * dialogs from its templates. Create has to run before the vectors are read; Dispose empties the
 * vectors only.
 */
#include "config/ReadOnlyVariableData.h"

#include "config/VariableDatabase.h"
#include "engine/assets/Assets.h"
#include "engine/flowchart/MenuDialog.h"
#include "engine/flowchart/SayDialog.h"
#include "engine/scene/Template.h"

namespace Gloamrun {

namespace {

void RegisterSayDialog(SaySide side, const AssetRef<Template>& source, std::string name)
{
    // The copy starts inactive, so it has its name and is registered before it can become active.
    SceneObject& copy = Assets::Require<Template>(source.Address)->InstantiateInactive();
    copy.Name = std::move(name);
    SayDialog::Register(side, copy.Require<SayDialog>());
}

void RegisterStoryDialogs(const VariableDatabase& variables)
{
    for (const auto& [direction, source] : variables.SayDialogs) {
        const SaySide side = direction == SayDialogDirection::Left ? SaySide::Left : SaySide::Right;
        // A side without a template is skipped; the narrator's below is used without such a test.
        if (source)
            RegisterSayDialog(side, source, "SayDialog" + EnumName(direction));
    }
    RegisterSayDialog(SaySide::Narrator, variables.NarratorSayDialog, "NarratorSayDialog");
    MenuDialog::SetTemplate(Assets::Load<Template>(variables.MenuDialog.Address));
}

} // namespace

void ReadOnlyVariableData::Create(const VariableDatabase& variables)
{
    IdleEmojis = variables.IdleEmojis;
    AfraidEmojis = variables.AfraidEmojis;
    // One default entry for each BoneType, so a shape without a configuration can still be
    // indexed. It also clears what an earlier Create left.
    BoneDataArray.assign(EnumValues<BoneType>().size(), {});
    for (const auto& [shape, bones] : variables.BoneDataConfigs)
        BoneDataArray.at(static_cast<size_t>(shape)) = {bones.HeadPos, bones.LeftHandPos, bones.RightHandPos};
    RegisterStoryDialogs(variables);
}

void ReadOnlyVariableData::Dispose()
{
    IdleEmojis.clear();
    AfraidEmojis.clear();
    BoneDataArray.clear();
}

} // namespace Gloamrun
