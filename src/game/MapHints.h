#pragma once

#include "engine/core/Math.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

struct LevelDataConfig;

// The first time-limited level, and the one in which the base is attacked, are each pointed out once on the level map.
void ShowFirstTimeHints(const LevelDataConfig& level, Vec3 signPosition);

} // namespace Gloamrun
