#pragma once

#include "game/Gloamrun.h"
#include "render/sprites/SpriteUvScaleData.h"

namespace Gloamrun {

// The batch size of loops that do only a few operations for each sprite.
inline constexpr int LightWorkBatch = 1024;

// An entity is drawn when it has `SpriteUv`, `SpriteColor`, `SpriteMatrix` and a `WorldTransform`.

struct SpriteUv {
    Vec4 Value{}; // Width, height, x and y in texture units. A negative width mirrors.
    Vec3 QuadScale{};

    static SpriteUv Of(const SpriteUvScaleData& sprite) { return {sprite.Uvs, sprite.Scale}; }
};

struct SpriteColor {
    Vec4 Value{};            // Red, green, blue and alpha.
    float WhiteProgress = 0; // The flash of a hit.
};

struct SpriteMatrix {
    Mat4 Value{};
};

// Moves the picture away from the entity's position.
struct SpriteTransform {
    Vec3 OriginalPosOffset{};
    Vec3 PosOffset{}; // Summed during a frame and cleared after it.
};

// The rectangle that a weapon was made with.
struct UvData {
    Vec4 Value{};
};

} // namespace Gloamrun
