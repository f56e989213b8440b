#pragma once

#include "engine/data/Record.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// One picture of the atlas.
struct SpriteUvScaleData {
    Vec4 Uvs{};   // Width, height, x and y in texture units.
    Vec3 Scale{}; // Its size in the world.

    FIELDS(Uvs, Scale)
};

} // namespace Gloamrun
