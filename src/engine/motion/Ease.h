#pragma once

#include "engine/core/NamedEnum.h"

namespace Engine {

// How a motion spreads over its time. `Hold` stays at the start until the very end.
NAMED_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InQuart, OutQuart, InOutSine, InBack, OutBack, Hold);

inline constexpr Ease DefaultEase = Ease::OutQuad;

// Maps progress from 0 to 1 onto the part of the way that is covered by then.
float ApplyEase(Ease ease, float progress);

} // namespace Engine
