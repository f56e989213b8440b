#pragma once

#include "engine/data/Record.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// A zombie whose hits slow a target's attacks, and which leaves blinding mud.
struct ZombieMudData {
    float IncreaseAttackInterval = 0;
    float IncreaseAttackIntervalEffectTime = 0;
    Vec2 Range{}; // The size of the mud.
    float BlindingTime = 0;
    float MissProbability = 0;

    FIELDS(IncreaseAttackInterval, IncreaseAttackIntervalEffectTime, Range, BlindingTime, MissProbability)
};

struct MudArea {
    float MissProbability = 0;
    float Time = 0;
};

} // namespace Gloamrun
