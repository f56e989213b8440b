/*
 * Lets a mother with an enemy close by give birth between herself and that enemy. The parallel
 * loop only pushes each birth into `m_Births`.
 */
#include "units/specials/ZombieMotherSystem.h"

#include "battle/ai/Actions.h"
#include "battle/core/MapSystem.h"
#include "units/frame/Abilities.h"
#include "units/frame/Geometry.h"
#include "units/specials/ZombieMotherData.h"

namespace Gloamrun {
namespace {

using namespace Abilities;

constexpr float LabourSeconds = 1;

} // namespace

ZombieMotherSystem::ZombieMotherSystem(World& world) : m_Births(world)
{
    UpdateWhen<ZombieMotherData>().None<Dead>();
}

void ZombieMotherSystem::Act(World& world, float deltaTime)
{
    world.Query<ZombieMotherData, const AttackAction, const PositionData>().None<Dead>().ForEachParallel(
        [&](Entity unit, ZombieMotherData& mother, const AttackAction& action, const PositionData& position) {
            // Runs on while the target is too far away, so a mother who has waited long enough
            // gives birth as soon as it comes near.
            mother.GameTimer += deltaTime;
            const std::optional<Vec3> target = PositionOf(world, action.Target);
            if (mother.GameTimer < mother.ColdDown || !target ||
                PlanarDistance(position.Value, *target) > mother.CheckRadius)
                return;
            // Reset before the ground is checked, so a blocked birthplace costs the cooldown but
            // none of the births left.
            mother.GameTimer = 0;

            const Vec3 birthplace = position.Value + DirectionBetween(position.Value, *target);
            if (!MapSystem::PathFindingGrid.GetGridObjectAt(birthplace).IsWalkable)
                return;
            StandStill(world, unit, LabourSeconds);
            m_Births.Push({mother.ZombieId, birthplace});
            // Losing the component ends her births: a `ZombieNumber` of 2 gives two.
            if (--mother.ZombieNumber <= 0)
                world.Commands().Remove<ZombieMotherData>(unit);
        });
}

} // namespace Gloamrun
