#pragma once

#include "engine/data/Record.h"
#include "engine/entities/Entity.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// A vehicle that the units around it push along a behaviour chain.
struct TransportCarrier {
    float Radius = 0;
    int MaxPushCount = 0; // The pushers needed for full speed.
    Entity PathEntity;    // The element that it heads for.

    FIELDS(Radius, MaxPushCount)
};

} // namespace Gloamrun
