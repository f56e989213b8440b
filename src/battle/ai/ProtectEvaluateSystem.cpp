/*
 * Binds guards to targets and turns the bond into a score. A unit without a target takes the
 * nearest one that `ProtectTargetQuadrantSystem` lists for its team, and copies the weight and
 * distance from the record. From the next update on, the weight serves as the score until the
 * target loses its position.
 */
#include "battle/ai/ProtectEvaluateSystem.h"

#include "battle/ai/Evaluators.h"
#include "battle/ai/ProtectTargetQuadrantSystem.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/QuadrantSystem.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"

namespace Gloamrun {
namespace {

// Null when no other member of the team in the nine quadrants round the unit wants guards.
const ProtectQuadrantData* FindNearestNeedProtectTarget(const CellMap<ProtectQuadrantData>& targets, Entity unit,
                                                        Vec2 position, int teamId)
{
    if (targets.Entries().empty())
        return nullptr;

    const ProtectQuadrantData* nearest = nullptr;
    const auto consider = [&](const ProtectQuadrantData& target) {
        // A protected unit can be a guard as well, and must not pick itself.
        if (target.TeamId != teamId || target.Entity == unit)
            return;
        if (!nearest || DistanceSquared(position, target.Pos) < DistanceSquared(position, nearest->Pos))
            nearest = &target;
    };
    const int ownQuadrant = QuadrantSystem::GetQuadrantPosHashMapKey(position);
    // Includes the own quadrant at (0, 0). As the nine are all searched, the visiting order
    // matters only for ties, where the first stays.
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (const auto& target : targets.At(QuadrantSystem::GetNeighborQuadrantHashMapKey(ownQuadrant, dx, dy)))
                consider(target);
        }
    }
    return nearest;
}

} // namespace

void ProtectEvaluateSystem::Update(World& world)
{
    const auto& targets = world.System<ProtectTargetQuadrantSystem>().NeedProtectEntityHashMap;
    world.Query<ProtectEvaluate, const PositionData, const TeamId>().None<Dead>().ForEachParallel(
        [&](Entity unit, ProtectEvaluate& protect, const PositionData& position, const TeamId& team) {
            if (!protect.Target) {
                // The old score is carried over, so the bond does not count in the frame in which
                // it is made. The values are copied, and later changes to the goal do not reach
                // this guard.
                if (const auto* target = FindNearestNeedProtectTarget(targets, unit, position.Value, team.Value))
                    protect = {protect.Score, target->Entity, target->ProtectWeight, target->ProtectDistance};
            } else if (world.Has<PositionData>(protect.Target)) {
                // The target is kept even if a nearer one turns up or it no longer has free
                // places.
                protect.Score = protect.ProtectWeight;
            } else {
                protect.Score = 0;
                // Clearing the target lets the unit search again in the next update.
                protect.Target = {};
            }
        });
}

} // namespace Gloamrun
