#pragma once

#include "game/Gloamrun.h"

namespace Gloamrun {

// A unit as local avoidance sees it. Only agents of one team avoid each other.
struct ORCAAgent {
    int teamId = 0;
    Vec2 position_{};
    Vec2 prefVelocity_{}; // What path following wants.
    Vec2 velocity_{};     // What moving uses.
    Vec2 newVelocity_{};
    float maxSpeed_ = 0;
    float radius_ = 0;
    float timeHorizon_ = 0; // How many seconds ahead collisions are avoided.
};

} // namespace Gloamrun
