#pragma once

#include "engine/core/NamedEnum.h"

namespace Gloamrun {

// The best result of a normal challenge is the shortest time, that of an endless one the most waves.
NAMED_ENUM(ChallengeLevelStyle, Normal, EndLess);

} // namespace Gloamrun
