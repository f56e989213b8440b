#include "CoverCheck.h"

#include "Controls.h"
#include "engine/flowchart/Flowchart.h"
#include "engine/flowchart/MenuDialog.h"
#include "engine/flowchart/SayDialog.h"
#include "engine/sequencer/Sequencer.h"
#include "engine/widgets/Button.h"
#include "game/Game.h"
#include "render/overlays/ChatTextItem.h"
#include "story/guides/Spotlight.h"
#include "ui/hud/HUDComponent.h"
#include "ui/hud/Loading.h"

namespace Playtest {

using namespace Gloamrun;

namespace {

// The game's own cover, or in a sample the first that runs.
const Loading* FindCover()
{
    if (Game::HUD && Game::HUD->Loading)
        return Game::HUD->Loading.Get();
    for (const Loading* cover : SceneObject::FindAllOfType<Loading>()) {
        if (cover->IsRunning())
            return cover;
    }
    return nullptr;
}

// While it closes, what a story said before may still be going; once closed, nothing may start.
std::optional<std::string_view> Hiding(const Loading& cover)
{
    if (!cover.IsCovering() || cover.IsClosing())
        return {};
    return cover.IsInLoading ? "closed" : "opening";
}

// A story speaks through its dialogs, bubbles and spotlights' notes, and through texts of its own objects and of its
// cut-scenes; a button among these, such as the skip of a cut-scene, says nothing.
bool IsStoryWords(const SceneObject& label)
{
    bool isOnButton = false;
    for (const SceneObject* above = &label; above; above = above->Parent()) {
        if (above->Get<SayDialog>() || above->Get<MenuDialog>() || above->Get<ChatTextItem>() || above->Get<Guide>())
            return true;
        isOnButton = isOnButton || above->Get<Button>();
        if (above->Get<Flowchart>() || above->Get<Sequencer>())
            return !isOnButton;
    }
    return false;
}

} // namespace

std::optional<std::string> FindWordsUnderCover()
{
    const Loading* cover = FindCover();
    const std::optional<std::string_view> hiding = cover ? Hiding(*cover) : std::nullopt;
    if (!hiding)
        return {};
    for (const ShownText& shown : ShownTexts()) {
        if (!shown.Text.empty() && IsStoryWords(*shown.Object))
            return fmt::format("{} \"{}\" shows while the loading cover is {}", shown.Object->Path(), shown.Text,
                               *hiding);
    }
    return {};
}

} // namespace Playtest
