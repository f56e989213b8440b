#pragma once

#include "units/bosses/SilentLady.h"

namespace Gloamrun {

// The event through which a skill of the silent lady locks parts of the player's HUD for a few seconds.
struct DoMainTheadThing {
    Gloamrun::SilentLadySkill SilentLadySkill{};

    void Action() const;
};

} // namespace Gloamrun
