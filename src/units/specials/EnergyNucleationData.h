#pragma once

#include "engine/data/Record.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// A zombie that wanders and yields energy in four stages. Its weights are chances in percent.
struct EnergyNucleationData {
    int MinMoveCell = 0;
    float PathFindingSuccessWaitTime = 0; // The rest after each walk.
    float CurrentWaitingTime = 0;
    float CurrentWaitingProduceTime = 0;
    int DoubleSpeedWeight = 0;
    int ThreeFourthsSpeedWeight = 0;
    int ProduceStage = 0; // Above 4 the unit is spent.
    bool IsCanCheckProduceTime = false;
    float FirstAddWaitTime = 0;
    float FirstAddEnergy = 0;
    float SecondAddWaitTime = 0;
    float SecondAddEnergy = 0;
    float ThirdAddWaitTime = 0;
    float ThirdAddEnergy = 0;
    float LastAddWaitTime = 0;
    float LastAddEnergy = 0;
    int EnergyDoubleWeight = 0;
    int GetStarDustWeight = 0;
    Int2 StarDustRange{};

    FIELDS(MinMoveCell, PathFindingSuccessWaitTime, CurrentWaitingTime, CurrentWaitingProduceTime, DoubleSpeedWeight,
           ThreeFourthsSpeedWeight, ProduceStage, IsCanCheckProduceTime, FirstAddWaitTime, FirstAddEnergy,
           SecondAddWaitTime, SecondAddEnergy, ThirdAddWaitTime, ThirdAddEnergy, LastAddWaitTime, LastAddEnergy,
           EnergyDoubleWeight, GetStarDustWeight, StarDustRange)

    float GetAddWaitTime() const
    {
        return OfStage(FirstAddWaitTime, SecondAddWaitTime, ThirdAddWaitTime, LastAddWaitTime);
    }
    float GetAddEnergy() const { return OfStage(FirstAddEnergy, SecondAddEnergy, ThirdAddEnergy, LastAddEnergy); }

private:
    float OfStage(float first, float second, float third, float last) const
    {
        switch (ProduceStage) {
        case 2:
            return second;
        case 3:
            return third;
        case 4:
            return last;
        default:
            return first;
        }
    }
};

// A walk has been ordered.
struct EnergyNucleationInitMoveState {};

// It is resting.
struct EnergyNucleationWaitingState {};

} // namespace Gloamrun
