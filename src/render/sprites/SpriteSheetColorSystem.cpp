/*
 * Lowers each sprite's `WhiteProgress` by two per second and stops it at zero, so a flash that
 * starts at 1 is gone after half a second.
 */
#include "render/sprites/SpriteSheetColorSystem.h"

#include "battle/core/TimeSystem.h"
#include "engine/entities/World.h"
#include "render/sprites/SpriteComponents.h"

namespace Gloamrun {

void SpriteSheetColorSystem::Update(World& world)
{
    constexpr float FlashFadePerSecond = 2;
    const float fade = FlashFadePerSecond * TimeSystem::DeltaTime();
    world.Query<SpriteColor>().ForEachParallel(
        [fade](SpriteColor& color) { color.WhiteProgress = std::max(0.0f, color.WhiteProgress - fade); },
        LightWorkBatch);
}

} // namespace Gloamrun
