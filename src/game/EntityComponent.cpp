/*
 * Creates the bare entity of a static unit, with health, sprite and transform data attached in one
 * call; whoever asks for it has to set its position, looks and health afterwards.
 */
#include "game/EntityComponent.h"

#include "battle/core/MapComponents.h"
#include "battle/core/UnitComponents.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "engine/scene/Binding.h"
#include "render/sprites/SpriteComponents.h"

namespace Gloamrun {

REGISTER_TYPES(EntityComponent);

Entity EntityComponent::CreateStaticUnit(World& world)
{
    return world.Create(HPData{}, StaticUnit{}, SpriteMatrix{}, SpriteColor{}, SpriteUv{}, SpriteTransform{},
                        PositionData{}, RotationData{}, ScaleData{}, WorldTransform{});
}

} // namespace Gloamrun
