/*
 * Builds each sprite's matrix from its world transform, quad size and optional offsets, then
 * resets the summed offsets.
 */
#include "render/sprites/SpriteSheetMatrixSystem.h"

#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "render/sprites/SpriteComponents.h"

namespace Gloamrun {

void SpriteSheetMatrixSystem::Update(World& world)
{
    world.Query<SpriteMatrix, const SpriteUv, const WorldTransform>().ForEachParallel(
        [&world](Entity entity, SpriteMatrix& matrix, const SpriteUv& uv, const WorldTransform& transform) {
            const Mat4& axes = transform.Value;
            matrix.Value = {axes[0] * uv.QuadScale.x, axes[1] * uv.QuadScale.y, axes[2] * uv.QuadScale.z, axes[3]};
            // Added to the translation column after scaling, so the quad's size does not stretch
            // the offsets.
            if (const auto* offsets = world.Find<SpriteTransform>(entity))
                matrix.Value[3] += Vec4(offsets->OriginalPosOffset + offsets->PosOffset, 0);
        },
        LightWorkBatch);
    // Must follow the matrices, which read these sums; uncleared, they would pile up from frame to
    // frame.
    world.Query<SpriteTransform>().ForEachParallel([](SpriteTransform& offsets) { offsets.PosOffset = {}; },
                                                   LightWorkBatch);
}

} // namespace Gloamrun
