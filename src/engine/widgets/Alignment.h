#pragma once

#include "engine/core/Math.h"
#include "engine/core/NamedEnum.h"

namespace Engine {

// One of the nine places in a rectangle.
NAMED_ENUM(Alignment, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight);

// From (0, 0) at the bottom left to (1, 1) at the top right.
inline Vec2 PointOf(Alignment alignment)
{
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, index / 3) * 0.5f;
}

} // namespace Engine
