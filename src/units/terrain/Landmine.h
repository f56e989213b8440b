#pragma once

#include "engine/entities/Entity.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Its creator neither sets it off nor is hurt by it.
struct Landmine {
    Entity Creator;
    float Radius = 0;
};

} // namespace Gloamrun
