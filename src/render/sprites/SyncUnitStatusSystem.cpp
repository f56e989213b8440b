/*
 * Passes changes of a unit's state on to its animation: a raised flag becomes a request to the
 * animation system, and the playing speed of moving units is kept up to date.
 */
#include "render/sprites/SyncUnitStatusSystem.h"

#include "battle/core/UnitComponents.h"
#include "engine/entities/World.h"
#include "render/sprites/SpriteComponents.h"
#include "render/sprites/SpriteSheetAnimationSystem.h"

namespace Gloamrun {

SyncUnitStatusSystem::SyncUnitStatusSystem(World& world)
    : m_Requests(world.System<SpriteSheetAnimationSystem>().GetParallelWriter(*this))
{
}

void SyncUnitStatusSystem::Update(World& world)
{
    world.Query<UnitData, const SpeedData>().ForEachParallel(
        [this](Entity entity, UnitData& unit, const SpeedData& speed) {
            if (!unit.NeedPlayAnim)
                return;
            // Lowered at once, so one change makes one request and the animation is not restarted
            // every frame.
            unit.NeedPlayAnim = false;
            const float playSpeed = unit.UnitAnimType == UnitAnimType::Move ? std::max(1.0f, speed.Value()) : 1;
            // The enum's value serves as the animation index, so an animator's list must follow
            // the order of `UnitAnimType`.
            m_Requests.TryAdd(entity, {static_cast<int>(unit.UnitAnimType), playSpeed});
        },
        LightWorkBatch);

    world.Query<SpriteSheetAnimationData, const UnitData, const SpeedData>().ForEachParallel(
        [](SpriteSheetAnimationData& animation, const UnitData& unit, const SpeedData& speed) {
            if (unit.UnitAnimType == UnitAnimType::Move)
                animation.Speed = speed.Value();
        },
        LightWorkBatch);
}

} // namespace Gloamrun
