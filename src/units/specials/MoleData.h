#pragma once

#include "engine/data/Record.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

struct MoleRange {
    float MinValue = 0;
    float MaxValue = 0;
    float RandomValue = 0; // The value last drawn.

    FIELDS(MinValue, MaxValue, RandomValue)
};

// A zombie that moves in dashes and ambushes with slowing hits.
struct MoleData {
    MoleRange MoveRange{};         // The length of a dash.
    MoleRange MoveNeedTimeRange{}; // Its duration.
    MoleRange MoveIntervalRange{}; // The pause between two.
    int CheckRadius = 0;
    int SpecialAtkNumberOfTimes = 0;
    float SlowDownProportion = 0;
    float SlowDownContinueTime = 0;
    float SpecialAtkColdDown = 0;
    float CurrentTime = 0;     // Times the pause.
    float CurrentWaitTime = 0; // Times the recharge.
    int CurrentSpecialAtkNumberOfTimes = 0;
    float ColdDownRestoreSpeedAddProportion = 0; // Speeds up the recharge while it attacks.

    FIELDS(MoveRange, MoveNeedTimeRange, MoveIntervalRange, CheckRadius, SpecialAtkNumberOfTimes, SlowDownProportion,
           SlowDownContinueTime, SpecialAtkColdDown, CurrentTime, CurrentWaitTime, CurrentSpecialAtkNumberOfTimes,
           ColdDownRestoreSpeedAddProportion)
};

struct MoleInitState {};

// A dash is to start.
struct MoleInitMoveState {};

// Present during a dash.
struct MoleMoveState {
    float EscapeMaxValue = 0; // The distance to cover.
    Vec3 OldPos{};
    float CurrentAccumulateMove = 0;
};

// An ambush is under way.
struct MoleSpecialAtkState {};

} // namespace Gloamrun
