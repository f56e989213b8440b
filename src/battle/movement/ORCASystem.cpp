#include "battle/movement/ORCASystem.h"

#include "battle/core/GameUtility.h"
#include "battle/core/QuadrantSystem.h"
#include "battle/core/TimeSystem.h"
#include "battle/movement/PermittedVelocity.h"
#include "engine/entities/World.h"

namespace Gloamrun {
namespace {

// The relative velocities that lead to a collision form a cone with a rounded tip. This is the nearest way out of it:
// the direction of its boundary there, and the change of velocity that reaches it.
struct WayOut {
    Vec2 Boundary{};
    Vec2 Change{};
};

WayOut OverTheTip(Vec2 fromTipCenter, float tipRadius)
{
    const Vec2 outward = GameUtility::DirectionOf(fromTipCenter);
    return {{outward.y, -outward.x}, outward * (tipRadius - glm::length(fromTipCenter))};
}

// `side` is 1 for the cone's left leg and -1 for its right.
WayOut OverALeg(Vec2 offset, Vec2 relativeVelocity, float reach, float side)
{
    const float distanceSquared = LengthSquared(offset);
    const float legLength = std::sqrt(distanceSquared - reach * reach);
    const Vec2 boundary = (offset * (side * legLength) + Vec2(-offset.y, offset.x) * reach) / distanceSquared;
    return {boundary, boundary * glm::dot(relativeVelocity, boundary) - relativeVelocity};
}

WayOut FindWayOut(const ORCAAgent& agent, const ORCANeighbor& mate, float deltaTime)
{
    const Vec2 offset = mate.Position - agent.position_;
    const Vec2 relativeVelocity = agent.velocity_ - mate.Velocity;
    const float reach = agent.radius_ + mate.Radius;
    // Two that overlap are to be apart after this frame.
    if (LengthSquared(offset) <= reach * reach)
        return OverTheTip(relativeVelocity - offset / deltaTime, reach / deltaTime);

    const Vec2 fromTipCenter = relativeVelocity - offset / agent.timeHorizon_;
    const float towardsMate = glm::dot(fromTipCenter, offset);
    if (towardsMate < 0 && towardsMate * towardsMate > reach * reach * LengthSquared(fromTipCenter))
        return OverTheTip(fromTipCenter, reach / agent.timeHorizon_);
    return OverALeg(offset, relativeVelocity, reach, Det(offset, fromTipCenter) > 0 ? 1 : -1);
}

// Each of the two takes half of the avoiding.
ORCALine ComputeORCALine(const ORCAAgent& agent, const ORCANeighbor& mate, float deltaTime)
{
    const WayOut wayOut = FindWayOut(agent, mate, deltaTime);
    return {wayOut.Boundary, agent.velocity_ + wayOut.Change * 0.5f};
}

Vec2 ComputeNewVelocity(Entity entity, const ORCAAgent& agent, float deltaTime)
{
    ORCALine lines[Constant::MaxNeighborCount];
    size_t count = 0;
    const int cell = QuadrantSystem::GetStandardPosHashMapKey(agent.position_);
    for (const ORCANeighbor& neighbor : QuadrantSystem::ORCAAgentNativeMultiHashMap.At(cell)) {
        if (neighbor.TeamId != agent.teamId || neighbor.Entity == entity)
            continue;
        lines[count++] = ComputeORCALine(agent, neighbor, deltaTime);
        if (count == std::size(lines))
            break;
    }
    return FindPermittedVelocity({lines, count}, agent.maxSpeed_, agent.prefVelocity_);
}

} // namespace

// The mates are the spatial hash's copies, so no job reads an agent that another one writes.
void ORCASystem::Update(World& world)
{
    const float deltaTime = TimeSystem::DeltaTime();
    if (deltaTime == 0)
        return;
    world.Query<ORCAAgent>().All<TeamId>().ForEachParallel([deltaTime](Entity entity, ORCAAgent& agent) {
        agent.newVelocity_ = ComputeNewVelocity(entity, agent, deltaTime);
        agent.velocity_ = agent.newVelocity_;
    });
}

} // namespace Gloamrun
