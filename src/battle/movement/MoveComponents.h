#pragma once

#include "engine/data/Record.h"
#include "game/Gloamrun.h"
#include "render/sprites/SpriteUvScaleData.h"

namespace Gloamrun {

// A fixed direction of travel.
struct DirectionData {
    Vec3 Value{};

    FIELDS(Value)
};

// The entity moves through walls.
struct IgnoreCollision {};

// A behaviour chain moves the unit, and ordinary moving leaves it alone.
struct ForceMove {};

// A sprite for each heading.
struct EightDir {
    SpriteUvScaleData Down{};
    SpriteUvScaleData Up{};
    SpriteUvScaleData Left{};
    SpriteUvScaleData Right{};
    SpriteUvScaleData LeftDown{};
    SpriteUvScaleData RightDown{};
    SpriteUvScaleData LeftUp{};
    SpriteUvScaleData RightUp{};
};

// A thrown object, which flies until it falls to `GroundY`.
struct Parabolic {
    Vec3 Velocity{};
};

struct GroundY {
    float Value = 0;
};

// Both are added when a thrown object lands. `IsHit` ends its flight.
struct OnHit {};
struct IsHit {};

} // namespace Gloamrun
