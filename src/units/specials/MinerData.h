#pragma once

#include "engine/data/Record.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

NAMED_ENUM(MinerBehaviorStatus, Search, Move, Dig);

// A zombie that walks off and digs up currencies, each drawn by weight. A range excludes its upper end.
struct MinerData {
    MinerBehaviorStatus BehaviorStatus{};
    float StatusTime = 0;
    float NextDigTime = 0; // Seconds until the next swing.
    float MoveTime = 0;    // After this long it digs wherever it is.
    int MinMoveCell = 0;
    float DigTime = 0;
    int MatCount = 0; // The drops of one dig.
    int MoneyWeight = 0;
    Int2 MoneyRangeCount{};
    int BuildingMatWeight = 0;
    Int2 BuildingMatRangeCount{};
    int BioMatWeight = 0;
    Int2 BioMatRangeCount{};
    int StarDustWeight = 0;
    Int2 StarDustRangeCount{};
    int DiamondWeight = 0;
    Int2 DiamondRangeCount{};

    FIELDS(BehaviorStatus, StatusTime, NextDigTime, MoveTime, MinMoveCell, DigTime, MatCount, MoneyWeight,
           MoneyRangeCount, BuildingMatWeight, BuildingMatRangeCount, BioMatWeight, BioMatRangeCount, StarDustWeight,
           StarDustRangeCount, DiamondWeight, DiamondRangeCount)

    void SwitchBehavior(MinerBehaviorStatus status)
    {
        BehaviorStatus = status;
        StatusTime = 0;
    }
};

// The miner has been prepared.
struct MinerState {};

// The dig is over, and its drops are due.
struct MinerDig {};

} // namespace Gloamrun
