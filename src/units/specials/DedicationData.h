#pragma once

#include "engine/data/Record.h"
#include "engine/entities/Entity.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// The witch, who throws bottles of blood to hurt zombies.
struct DedicationData {
    float ColdDown = 0;
    int BloodBottleNumber = 0;
    float GameTimer = 0; // Seconds since her last search.

    FIELDS(ColdDown, BloodBottleNumber, GameTimer)
};

// A bottle in flight.
struct BloodBottleMove {
    float Speed = 0;
    Vec3 Direction{};
    Vec3 TargetPos{};
};

// A bottle that has arrived.
struct DedicationBloodBottle {
    Entity Creator;
};

// The healing pool that it leaves.
struct RestoreHpRange {
    Entity Creator;
    float ContinueTime = 0;
};

} // namespace Gloamrun
