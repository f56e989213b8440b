/*
 * Drives carriers by setting their speed and giving them orders, never by moving them itself.
 * `SetSpeeds` counts the team around each carrier, and `FollowPaths` moves `PathEntity` along the
 * chain and orders the carrier to that point. `PathEntity` is the only progress kept between
 * updates.
 */
#include "units/specials/TransportCarrierSystem.h"

#include "battle/ai/Evaluators.h"
#include "units/frame/Geometry.h"
#include "units/frame/Targeting.h"
#include "units/specials/TransportCarrier.h"

namespace Gloamrun {
namespace {

using namespace Abilities;

constexpr float NoTimeLimit = -1;

void SetSpeeds(World& world)
{
    world.Query<SpeedData, const TransportCarrier, const TeamId, const PositionData>().ForEach(
        [](SpeedData& speed, const TransportCarrier& carrier, const TeamId& team, const PositionData& position) {
            float pushers = -1; // It will find itself.
            RingSearch::ForEachWithin(position.Value, carrier.Radius,
                                      [&](const QuadrantData& entry) { pushers += team.IsSame(entry.TeamId); });
            // With a `MaxPushCount` of 4, the carrier and two others of its team count as -1 + 3 =
            // 2, which gives half speed. Alone it gets 0 and stands still. A `MaxPushCount` of 0
            // means full speed without pushers, and avoids dividing by zero.
            const float crew = carrier.MaxPushCount != 0 ? Clamp01(pushers / carrier.MaxPushCount) : 1;
            speed.BasicValue.CurrentValue = speed.BasicValue.OriginalValue * crew;
        });
}

void OrderTo(World& world, Entity carrier, Vec3 point)
{
    world.Commands().Add(carrier, ActionTrend{point, NoTimeLimit});
    world.Commands().Add(carrier, ObeyEvaluate{.Score = 1});
}

void FollowPaths(World& world)
{
    world.Query<TransportCarrier, const PositionData>().All<UnitData>().ForEach(
        [&](Entity unit, TransportCarrier& carrier, const PositionData& position) {
            const auto* link = world.Find<ForceTranslationBehaviorData>(carrier.PathEntity);
            const std::optional<Vec3> point = PositionOf(world, carrier.PathEntity);
            if (!link || !point)
                return;
            const std::optional<Vec3> next = PositionOf(world, link->NextBehavior);
            // Moves on only if the next element has a position, so the last one stays in
            // `PathEntity`.
            if (next && GameUtility::HasArrived(position.Value, *point)) {
                carrier.PathEntity = link->NextBehavior;
                // The new order is given at once, without waiting for the old `ActionTrend` to go.
                OrderTo(world, unit, *next);
            } else if (!world.Has<ActionTrend>(unit)) {
                // Covers the first order as well as one that has since been removed.
                OrderTo(world, unit, *point);
            }
        });
}

} // namespace

TransportCarrierSystem::TransportCarrierSystem()
{
    UpdateWhen<TransportCarrier>();
}

void TransportCarrierSystem::Act(World& world, float)
{
    SetSpeeds(world);
    FollowPaths(world);
}

} // namespace Gloamrun
