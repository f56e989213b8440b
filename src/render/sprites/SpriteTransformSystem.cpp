/*
 * Applies the baked position, rotation and scale of the current frame to each animated sprite,
 * mirrored by the way it faces.
 */
#include "render/sprites/SpriteTransformSystem.h"

#include "engine/core/Euler.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "render/sprites/AnimationComponents.h"
#include "render/sprites/ReadOnlySpriteData.h"
#include "render/sprites/SpriteComponents.h"

namespace Gloamrun {

void SpriteTransformSystem::Update(World& world)
{
    world.Query<SpriteTransform, RotationData, ScaleData, const TransformIndex>()
        .None<DisableAnimation>()
        .ForEachParallel(
            [](SpriteTransform& sprite, RotationData& rotation, ScaleData& scale, const TransformIndex& frame) {
                // The sign of the x scale is the only record of the facing here, so it is read
                // before the scale is overwritten below.
                const float facing = scale.Value.x > 0 ? 1 : -1;
                const auto sample = [&frame](const NativeHashMapArray<Vec3>& track) {
                    return track.TryGetValue(frame.Key, frame.Value);
                };
                // Added, since others may contribute to the sum, while rotation and scale are
                // replaced.
                sprite.PosOffset += sample(ReadOnlySpriteData::TranslationArray) * Vec3{facing, 1, 1};
                // Mirroring reverses a turn about z: a sample of 0.5 becomes -0.5 when facing is
                // -1.
                rotation.Value = FromEuler(sample(ReadOnlySpriteData::RotationArray) * Vec3{1, 1, facing});
                scale.Value = sample(ReadOnlySpriteData::ScaleArray) * Vec3{facing, 1, 1};
            });
}

} // namespace Gloamrun
