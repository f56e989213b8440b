/*
 * Copies the baked picture that an entity's sprite counter points at into its `SpriteUv`,
 * replacing rectangle and quad size together; an absent key or frame gives a quad of zero size.
 */
#include "render/sprites/SpriteSheetUvSystem.h"

#include "engine/entities/World.h"
#include "render/sprites/AnimationComponents.h"
#include "render/sprites/ReadOnlySpriteData.h"
#include "render/sprites/SpriteComponents.h"

namespace Gloamrun {

void SpriteSheetUvSystem::Update(World& world)
{
    world.Query<SpriteUv, const SpriteIndex>().None<DisableAnimation>().ForEachParallel(
        [](SpriteUv& uv, const SpriteIndex& frame) {
            uv = SpriteUv::Of(ReadOnlySpriteData::SpriteSheetDataArray.TryGetValue(frame.Key, frame.Value));
        },
        LightWorkBatch);
}

} // namespace Gloamrun
