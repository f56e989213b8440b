#pragma once

#include <functional>

namespace Testing {

// These run the real frame loop at the target frame rate's fixed step.
void StepFrames(int count = 1);
void StepSeconds(double seconds);
// Gives false if the condition still does not hold after so many seconds of the game's time.
[[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double limitSeconds = 30);

} // namespace Testing
