#pragma once

#include "game/Gloamrun.h"

#include <span>

namespace Gloamrun {

// Positive when `b` points to the left of `a`.
inline float Det(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

// A half-plane of velocities: those to the left of the line through `Pos` along the unit vector `Dir`.
struct ORCALine {
    Vec2 Dir{};
    Vec2 Pos{};

    // How far the velocity lies on the forbidden side; negative on the permitted one.
    float Violation(Vec2 velocity) const { return Det(Dir, Pos - velocity); }
};

// The velocity nearest to `preferred` that is no faster than `maxSpeed` and that every line permits. Where there is
// none, the one whose worst violation is least. Takes at most `Constant::MaxNeighborCount` lines.
Vec2 FindPermittedVelocity(std::span<const ORCALine> lines, float maxSpeed, Vec2 preferred);

} // namespace Gloamrun
