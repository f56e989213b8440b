#include "config/ReadOnlyVariableData.h"

#include "config/VariableDatabase.h"

namespace Gloamrun {

namespace {

void RegisterStoryDialogs(const VariableDatabase& /*variables*/)
{
    // TODO(wire): give the flowcharts an inactive copy of each set template of SayDialogs, named "SayDialog" + its
    // direction, one of NarratorSayDialog named "NarratorSayDialog", and MenuDialog as their menu template.
}

} // namespace

void ReadOnlyVariableData::Create(const VariableDatabase& variables)
{
    IdleEmojis = variables.IdleEmojis;
    AfraidEmojis = variables.AfraidEmojis;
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
