#pragma once

#include "engine/data/Record.h"

namespace Gloamrun {

// A rooted zombie whose volleys hurt and slow those around it.
struct BrambleData {
    int DamageRadius = 0;
    float DamageInterval = 0;
    float CurrentWaitAtkTime = 0;
    int MostAtkNumber = 0;
    int CurrentSurplusNumber = 0; // Hits left in the coming volley.
    float SlowDownPercentage = 0;
    float SlowDownContinueTime = 0;

    FIELDS(DamageRadius, DamageInterval, CurrentWaitAtkTime, MostAtkNumber, CurrentSurplusNumber, SlowDownPercentage,
           SlowDownContinueTime)
};

struct BrambleInitState {};

} // namespace Gloamrun
