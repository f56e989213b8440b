#pragma once

#include "engine/core/NamedEnum.h"

namespace Gloamrun {

// The body shapes, which decide where a unit's head and hands are.
NAMED_ENUM(BoneType, Normal, Tall, Fat);

} // namespace Gloamrun
