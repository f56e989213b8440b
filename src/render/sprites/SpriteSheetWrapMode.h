#pragma once

#include "engine/core/NamedEnum.h"

namespace Gloamrun {

// What an animation does at its last frame. `Clamp` and `Once` are the same.
NAMED_ENUM(SpriteSheetWrapMode, Default = 0, Clamp = 1, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8);

} // namespace Gloamrun
