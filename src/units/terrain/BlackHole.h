#pragma once

#include "engine/entities/Entity.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Drags in everything within reach but its creator.
struct BlackHole {
    Entity Creator;
    float Radius = 0;
    float Force = 0;
};

// On a black hole: an entity dragged in this frame.
struct BlackHoleDragResultEntity {
    static constexpr bool IsBufferElement = true;

    Entity Value;
};

} // namespace Gloamrun
