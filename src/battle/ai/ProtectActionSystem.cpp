/*
 * Moves guards between random spots in a ring round their target. A guard signs in with its
 * target, then checks whether it wants a new spot, draws one and asks for a path to it. A found
 * path sets the status to `MoveToTarget`, and arrival leads to the next draw.
 */
#include "battle/ai/ProtectActionSystem.h"

#include "battle/ai/Actions.h"
#include "battle/core/AreaComponents.h"
#include "battle/core/GameUtility.h"
#include "battle/movement/Paths.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"

#include <optional>

namespace Gloamrun {
namespace {

// Guards keep at least this share of their distance from the target.
constexpr float NearestShare = 0.3333f;

// Draws from a ring round the target: with a distance of 6, the radius lies between about 2 and 6.
// The draws are limited, so a target hemmed in by unwalkable cells gives an empty result rather
// than an endless loop.
std::optional<Vec3> PickSpot(Vec3 target, float protectDistance, JobRandom random)
{
    for (int draw = 0; draw < MaxSpotDraws; ++draw) {
        const float angle = 2 * Pi * random.NextFloat();
        const float radius = random.NextFloat(NearestShare * protectDistance, protectDistance);
        const Vec3 spot = target + Vec3(-std::sin(angle), std::cos(angle), 0) * radius;
        if (MapSystem::PathFindingGrid.GetGridObjectAt(spot).IsWalkable)
            return spot;
    }
    return {};
}

// A walking guard wants a new spot on arrival. With a distance of 9, a waiting one does so once it
// is more than 3 away.
bool WantsNewSpot(const ProtectAction& action, Vec2 position, Vec2 target)
{
    if (action.ProtectStatus == ProtectStatus::MoveToTarget)
        return GameUtility::HasArrived(position, action.ProtectPos);
    // The squared distance is meant: a waiting guard grows restless well within its range.
    return action.ProtectStatus == ProtectStatus::None || DistanceSquared(position, target) > action.ProtectDistance;
}

} // namespace

void ProtectActionSystem::Update(World& world)
{
    // Runs first, so that a guard whose path was found is treated as walking below and does not
    // draw another spot.
    world.Query<ProtectAction>().All<PathFindingSuccess>().ForEachParallel(
        [](ProtectAction& action) { action.ProtectStatus = ProtectStatus::MoveToTarget; });

    world.Query<ProtectAction, const PositionData>().ForEachParallel(
        [&](QueryRow guard, ProtectAction& action, const PositionData& position) {
            if (!world.Has<Buffer<ResultEntityBuffer>>(action.Target))
                return;
            // Comes before the early returns, because a guard that needs no new spot must still be
            // counted. It goes through commands since several guards may sign in with one target
            // in parallel.
            world.Commands().Append(action.Target, ResultEntityBuffer{guard});

            const PositionData* target = world.Find<PositionData>(action.Target);
            if (!target || !WantsNewSpot(action, position.Value, target->Value))
                return;
            const std::optional<Vec3> spot = PickSpot(target->Value, action.ProtectDistance, RandomFor(guard.Index));
            if (!spot) {
                // With `None`, the guard draws again in the next frame.
                action.ProtectStatus = ProtectStatus::None;
                return;
            }
            if (action.ProtectStatus == ProtectStatus::MoveToTarget)
                action.ProtectStatus = ProtectStatus::Protect;
            action.ProtectPos = *spot;
            world.Commands().Add(guard.Entity, PathBetween(position.Value, *spot));
        });
}

} // namespace Gloamrun
