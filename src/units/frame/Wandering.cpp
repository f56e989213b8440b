/*
 * Takes a unit out of its usual decisions and gives it a path to a random walkable spot. The
 * evaluators are swapped before the search, so they stay swapped even when it returns false.
 */
#include "units/frame/Wandering.h"

#include "battle/ai/Evaluators.h"
#include "battle/movement/Paths.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"

namespace Gloamrun::Abilities {

bool WanderOff(World& world, Entity unit, Vec3 position, int leastDistance, JobRandom& random)
{
    CommandBuffer& commands = world.Commands();
    commands.Remove<AttackEvaluate, IdleEvaluate>(unit);
    commands.Add(unit, CustomLogicEvaluate{.Score = 1});

    for (int draw = 0; draw < MaxSpotDraws; ++draw) {
        const Quat turn = RotationData::FromRadians(random.NextFloat(0, 2 * Pi)).Value;
        const float sideways = random.NextFloat(1, 2 * leastDistance);
        // The two legs stand at a right angle, so the spot lies farther off than `leastDistance`:
        // 3 and 4 give 5.
        const Vec3 spot = position + turn * Vec3(leastDistance, sideways, 0);
        if (MapSystem::PathFindingGrid.GetGridObjectAt(spot).IsWalkable) {
            commands.Add(unit, PathBetween(position, spot));
            return true;
        }
    }
    return false;
}

} // namespace Gloamrun::Abilities
