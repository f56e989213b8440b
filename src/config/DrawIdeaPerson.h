#pragma once

#include "engine/core/NamedEnum.h"

namespace Gloamrun {

// The characters of the drawing game, each with soul fragments of her own.
NAMED_ENUM(DrawIdeaPerson, Girl, Witch);

} // namespace Gloamrun
