#pragma once

#include "engine/core/NamedEnum.h"

namespace Gloamrun {

// How a number is compared with a threshold.
NAMED_ENUM(Expression, Greater, Equal, Less, NotEqual, GreaterOrEqual, LessOrEqual);

} // namespace Gloamrun
