#pragma once

#include "engine/data/Record.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// A zombie that brews portions of boiling water and throws them.
struct BoilingWaterData {
    int AttackRadius = 0;
    float ProduceInterval = 0;
    int BringWaterMaxValue = 0;
    float ClodDown = 0;
    float AtkProportion = 0; // A splash's damage, in multiples of its attack.
    float CurrentTime = 0;   // Times the brewing.
    float CurrentWaterNumber = 0;
    float CurrentWaitTime = 0; // Times the cool-down.
    bool IsInClodDownState = false;

    FIELDS(AttackRadius, ProduceInterval, BringWaterMaxValue, ClodDown, AtkProportion, CurrentTime, CurrentWaterNumber,
           CurrentWaitTime, IsInClodDownState)
};

// A splash in flight.
struct WaterMove {
    Vec3 TargetPos{};
    float Speed = 0;
    int PosIndex = 0; // Which of the three: -1, 0 or 1.
    float Atk = 0;
};

// A splash that has landed.
struct CheckWaterDamage {
    float Atk = 0;
};

} // namespace Gloamrun
