#pragma once

#include "engine/data/Record.h"

namespace Gloamrun {

// A zombie that leaves a poisonous cloud of this damage, duration and size.
struct SmokerData {
    int Atk = 0;
    float Time = 0;
    float Scale = 0;

    FIELDS(Atk, Time, Scale)
};

struct PoisonArea {
    float Atk = 0;
    float NextAtkTime = 0;
};

} // namespace Gloamrun
