/*
 * Roots each living nest when it is first seen, then counts its `WaitTime` down in place. When the
 * time is up, the nest pushes one spawn event with its own position and numbers, and perishes.
 */
#include "units/specials/ZombieNestSystem.h"

#include "units/frame/Abilities.h"
#include "units/specials/ZombieNestData.h"

namespace Gloamrun {

using namespace Abilities;

ZombieNestSystem::ZombieNestSystem(World& world) : m_Broods(world)
{
    UpdateWhen<ZombieNestData>().None<Dead>();
}

void ZombieNestSystem::Act(World& world, float deltaTime)
{
    OnFirstSight<ZombieNestInitState>(world, world.Query<>().All<ZombieNestData>().None<Dead>(),
                                      [&world](Entity nest) { StandStill(world, nest); });

    world.Query<ZombieNestData, HPData, UnitData, const PositionData>().None<Dead>().ForEachParallel(
        [&](QueryRow row, ZombieNestData& nest, HPData& health, UnitData& unit, const PositionData& position) {
            nest.WaitTime -= deltaTime;
            if (nest.WaitTime > 0)
                return;
            // `WaitTime` is not reset, so a nest that still matched the query would push a second
            // brood in the next frame. `Perish` has to follow the push.
            m_Broods.Push(
                {nest.ZombieId, nest.ZombieNumber, position.Value, nest.ZombieAttributeValue, RandomFor(row.Index)});
            Perish(world, row, health, unit);
        });
}

} // namespace Gloamrun
