/*
 * Fills in `prefVelocity_` and `maxSpeed_`, from which `ORCASystem` works out the `velocity_` that
 * `MoveSystem` moves by. It therefore has to run before avoidance for a new heading to count in
 * the same frame.
 */
#include "battle/movement/PathFollowSystem.h"

#include "battle/combat/Buffs.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/GameUtility.h"
#include "battle/core/UnitComponents.h"
#include "battle/movement/MoveComponents.h"
#include "battle/movement/ORCAAgent.h"
#include "battle/movement/Paths.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"

namespace Gloamrun {

void PathFollowSystem::Update(World& world)
{
    world.Query<ORCAAgent, const PositionData, const PathFollow, const SpeedData, const Buffer<PathPos>>()
        .All<ScaleData>()
        .None<Dead, Dizziness, ElectricShock>()
        .ForEachParallel([](ORCAAgent& agent, const PositionData& position, const PathFollow& follow,
                            const SpeedData& speed, const Buffer<PathPos>& path) {
            // An agent that is not following keeps its earlier preference and top speed.
            if (!follow.StartFollow)
                return;
            const Vec2 heading = GameUtility::DirectionOf(CurrentPathTarget(follow, path) - Vec2(position.Value));
            agent.maxSpeed_ = speed.Value();
            agent.prefVelocity_ = heading * speed.Value();
        });

    // Comes second, so an agent with both a path and a fixed direction ends up with the
    // direction's values.
    world.Query<ORCAAgent, const DirectionData, const SpeedData>().ForEachParallel(
        [](ORCAAgent& agent, const DirectionData& direction, const SpeedData& speed) {
            agent.maxSpeed_ = speed.Value();
            agent.prefVelocity_ = Vec2(direction.Value) * speed.Value();
        });
}

} // namespace Gloamrun
