#pragma once

#include "engine/data/Record.h"

namespace Gloamrun {

// A nest that bursts into zombies after `WaitTime`.
struct ZombieNestData {
    int ZombieId = 0;
    int ZombieNumber = 0;
    float ZombieAttributeValue = 0; // Their share of the player's zombie stats.
    float WaitTime = 0;

    FIELDS(ZombieId, ZombieNumber, ZombieAttributeValue, WaitTime)
};

struct ZombieNestInitState {};

} // namespace Gloamrun
