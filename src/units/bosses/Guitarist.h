#pragma once

#include "engine/data/Record.h"
#include "engine/entities/Entity.h"
#include "game/Gloamrun.h"
#include "units/frame/LogicStatus.h"

namespace Gloamrun {

NAMED_ENUM(GuitaristStage, NormalBloodStage, LowBloodStage);

NAMED_ENUM(GuitaristBehavior, NormalAttack, MusicCharge, HoldingSwordAttack, HoldingSwordCharge, WhirlWindCut);

struct Guitarist {
    GuitaristStage Stage{};
    GuitaristBehavior Behavior{};
    Gloamrun::LogicStatus LogicStatus{};
    float StatusTime = 0;

    FIELDS(Stage, Behavior, LogicStatus, StatusTime)
};

struct GuitaristLowBlood {};

// Present during a series of charges.
struct GuitaristMusicCharge {
    float Distance = 0;    // The length of one charge.
    int NumberOfTimes = 0; // Charges left.
};

// Present during the whirlwind cut.
struct GuitaristWindCut {
    Entity Creator;
    float Radius = 0;
    float Value = 0; // The strength of the pull.
};

} // namespace Gloamrun
