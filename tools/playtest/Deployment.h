#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace Playtest {

// The point of the screen's open ground, in the world, that takes a deployment and is nearest to an enemy, or else to
// the middle; none while nothing can be deployed there.
std::optional<Engine::Vec2> FindDropPoint();

} // namespace Playtest
