#pragma once

#include "engine/data/Record.h"

namespace Gloamrun {

// A zombie that may hide at each interval, and is slower while hidden.
struct ScorpionData {
    float StealthInterval = 0;
    float CurrentWaitStealthTime = 0;
    float StealthProbability = 0;
    float SlowDownPercentage = 0;

    FIELDS(StealthInterval, CurrentWaitStealthTime, StealthProbability, SlowDownPercentage)
};

struct ScorpionInitState {};

} // namespace Gloamrun
