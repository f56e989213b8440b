#pragma once

#include <algorithm>
#include <cmath>

namespace Engine {

// One step of a critically damped spring that takes about `smoothTime` seconds to bring a number or a vector to rest
// on its target. The caller keeps `velocity` between steps.
template <class T>
T SmoothDamp(const T& current, const T& target, T& velocity, float smoothTime, float deltaTime)
{
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const T offset = current - target;
    const T drift = (velocity + offset * stiffness) * deltaTime;
    velocity = (velocity - drift * stiffness) * decay;
    return target + (offset + drift) * decay;
}

} // namespace Engine
