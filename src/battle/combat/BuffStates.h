#pragma once

#include "battle/core/Value.h"
#include "engine/entities/Entity.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// A state is added when a buff takes effect. It remembers what the buff changed, so that this can be undone.

struct SlowDownState {
    Gloamrun::FixValue FixValue{};
};

struct SprintState {
    Gloamrun::FixValue FixValue{};
};

struct AdjustAttackIntervalState {
    Gloamrun::FixValue FixValue{};
};

struct StealthState {
    float OriginalAlpha = 0;
};

struct BlindingState {
    Entity Effect; // The particle over the unit's head.
};

struct OnFireState {
    float NextFireAtkTime = 0;
};

struct SOTRestraintState {
    Entity LinkEntity; // The wielder, stunned while the restraint lasts.
};

// The unit's own system restores its look when its stealth ends.
struct CustomStealthEndLogic {};

// The unit is hidden from those who look for a target.
struct ZombieStealth {};

} // namespace Gloamrun
