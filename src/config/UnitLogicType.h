#pragma once

#include "engine/core/NamedEnum.h"

namespace Gloamrun {

// How a unit uses its behaviour path.
NAMED_ENUM(UnitLogicType, None = -1, Stand, Patrol, Follow);

} // namespace Gloamrun
