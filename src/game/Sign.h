#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"
#include "game/Gloamrun.h"

#include <optional>

namespace Gloamrun {

struct LevelDataConfig;

// A level's sign on the level map, which opens the level's briefing when it is tapped.
class Sign : public Component, public ClickTarget {
public:
    const Gloamrun::LevelDataConfig* LevelDataConfig = nullptr;
    // Tells which of the player's time-limited levels this is; empty for any other level.
    std::optional<Vec3> LimitLevelPosition;
    // From a tap until its briefing has closed.
    bool HasClick = false;
    // The pop-up that `ShowLevelDialog` has put over the map, while it is open.
    Handle<SceneObject> LevelDialog;

    // Draws the whole map point. An endless level has no sign, and throws std::out_of_range.
    void Show(const Gloamrun::LevelDataConfig& level);

    void OnPointerClick(PointerEvent& event) override;

    // Puts the briefing's sheet over the map as it stands, unfilled and without the briefing's rules; a press of its
    // backdrop shrinks it away and frees the sign. The arguments are ignored. A tap on the sign opens the real
    // briefing.
    void ShowLevelDialog(bool isUp, float delay);

private:
    void ShowBadge() const;
    void ShowName() const;
    void OpenBriefing();
    void CloseLevelDialog(Handle<SceneObject> popUp);
};

} // namespace Gloamrun
