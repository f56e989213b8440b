#pragma once

#include "engine/core/Math.h"

namespace Engine {

// Turns about z first, then x, then y.
inline Quat FromEuler(Vec3 radians)
{
    const Vec3 sin = glm::sin(radians / 2.0f);
    const Vec3 cos = glm::cos(radians / 2.0f);
    return Quat(cos.y, 0, sin.y, 0) * Quat(cos.x, sin.x, 0, 0) * Quat(cos.z, 0, 0, sin.z);
}

// The radians between straight up and a unit vector with this y, which rounding may have taken past 1.
inline float AngleFromUp(float y)
{
    return std::acos(std::clamp(y, -1.0f, 1.0f));
}

} // namespace Engine
