#pragma once

#include "engine/data/Record.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Runs others over while it moves.
struct VehicleData {};

// A vehicle's box, centred `Offset` from its position.
struct ColliderData {
    Vec2 Offset{};
    Vec2 Size{};

    FIELDS(Offset, Size)
};

struct Passenger {
    static constexpr bool IsBufferElement = true;

    int UnitId = 0;
    bool Deploy = false; // Steps out at the next free exit.
    bool AddToGoal = false;
};

// Where passengers step out, relative to the vehicle.
struct VehicleExitPoint {
    static constexpr bool IsBufferElement = true;

    Vec3 Value{};
};

// The unit has been run over and is flying away.
struct FlyingBody {
    Vec3 FlyingDir{};
};

} // namespace Gloamrun
