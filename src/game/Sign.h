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

    // Draws the whole map point. An endless level has no sign, and throws std::out_of_range.
    void Show(const Gloamrun::LevelDataConfig& level);

    void OnPointerClick(PointerEvent& event) override;

private:
    void ShowBadge() const;
    void ShowName() const;
    void OpenBriefing();
};

} // namespace Gloamrun
