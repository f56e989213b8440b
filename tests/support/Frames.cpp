/*
 * Steps the engine's frame loop for a count of frames, a span of game time or until a condition
 * holds.
 */
#include "support/Frames.h"

#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"

#include <cmath>

namespace Testing {

using Engine::Time;

void StepFrames(int count)
{
    for (int i = 0; i < count; ++i)
        Engine::FrameLoop::Step(1.0f / Time::TargetFrameRate);
}

void StepSeconds(double seconds)
{
    StepFrames(static_cast<int>(std::lround(seconds * Time::TargetFrameRate)));
}

bool StepUntil(const std::function<bool()>& condition, double limitSeconds)
{
    const double deadline = Time::RealNow() + limitSeconds;
    // The condition is tested before the deadline, so one that already holds steps no frame and
    // succeeds even with a limit of zero.
    while (!condition()) {
        if (Time::RealNow() >= deadline)
            return false;
        StepFrames();
    }
    return true;
}

} // namespace Testing
