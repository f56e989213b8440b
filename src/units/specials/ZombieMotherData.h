#pragma once

#include "engine/data/Record.h"

namespace Gloamrun {

// A zombie that gives birth to small ones.
struct ZombieMotherData {
    int ZombieId = 0;
    float CheckRadius = 0;
    float ColdDown = 0;
    float ZombieNumber = 0; // Births left.
    float GameTimer = 0;

    FIELDS(ZombieId, CheckRadius, ColdDown, ZombieNumber, GameTimer)
};

} // namespace Gloamrun
