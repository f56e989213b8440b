/*
 * Steps moving entities once per update, then brings what depends on their positions up to date:
 * avoidance agents, map wrapping, bullet range, depth, sprites and measured speed. Path followers
 * share `Follower::Advance` and pass in the function that makes the actual step; one that lacks a
 * way is given a `PathFindingParams` through the command buffer, and no search runs here.
 * `SpeedData::LastTranslation` ties the later steps together. It keeps the position from the
 * previous update until `MeasureSpeeds` overwrites it, so bullets and sprites have to be handled
 * after the moves and before that call.
 */
#include "battle/movement/MoveSystem.h"

#include "battle/combat/Buffs.h"
#include "battle/combat/BulletComponents.h"
#include "battle/combat/WeaponComponents.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/GameUtility.h"
#include "battle/core/TimeSystem.h"
#include "battle/movement/MoveComponents.h"
#include "battle/movement/Paths.h"
#include "battle/movement/VehicleComponents.h"
#include "battle/movement/WallSliding.h"
#include "engine/entities/World.h"
#include "render/overlays/BubbleComponents.h"
#include "render/overlays/HpBarComponents.h"
#include "render/particles/ParticleComponents.h"
#include "render/sprites/SpriteComponents.h"
#include "units/specials/TransportCarrier.h"

namespace Gloamrun {
namespace {

constexpr float SecondsUntilStuck = 3;
constexpr float SecondsBetweenDepths = 0.15f;
// As a bullet's `MaxDistance`, this leaves the edge of the map as its only limit here.
constexpr float UnlimitedDistance = -1;

// One frame of an entity on its path. The three kinds of follower differ only in how they step.
struct Follower {
    Engine::Entity Entity;
    PathFollow& Follow;
    Vec3& Position;
    ScaleData& Scale;
    const Buffer<PathPos>& Path;
    // Only `MoveUnits` sets this; the other followers never ask again, however long they stay in
    // one cell.
    bool AsksAgainWhenStuck = false;

    // `positionAfterStep` is given the direction of the current target.
    template <class Step>
    void Advance(CommandBuffer& commands, float deltaTime, const Step& positionAfterStep)
    {
        if (!Follow.StartFollow)
            return;
        const Grid<GridNode>& grid = MapSystem::PathFindingGrid;
        const Vec2 target = CurrentPathTarget(Follow, Path);
        const Int2 targetCell = grid.GetXY(target);
        const Int2 cell = grid.ValidateGridPosition(grid.GetXY(Position));
        // Only within the end point's own cell is the straight way sure to be free.
        if (Follow.PathNodeIndex < 0 && targetCell != cell) {
            // The entity stands still this frame. Both cells are known to differ here, which the
            // path search requires.
            commands.Add(Entity, PathFindingParams{cell, targetCell, Follow.EndWorldPos});
            return;
        }

        Position = positionAfterStep(GameUtility::DirectionOf(target - Vec2(Position)));
        // `cell` was taken before the step, so leaving it resets the timer. Staying adds up: 2.99
        // s and a frame of 0.02 s give 3.01, which is over the limit of 3.
        Follow.StuckTime = grid.GetXY(Position) == cell ? Follow.StuckTime + deltaTime : 0;
        if (AsksAgainWhenStuck && Follow.StuckTime > SecondsUntilStuck)
            AskForWayToNextCell(commands, cell);
        // The path is stored end first, so counting down moves towards its end. From 0 the index
        // falls to -1, and the entity then heads straight for `EndWorldPos`.
        if (Follow.PathNodeIndex >= 0 && targetCell == cell)
            --Follow.PathNodeIndex;

        // Decides the facing only while the next target is almost straight above or below;
        // otherwise `ComputeLookAt` goes by the target itself.
        const bool endsToTheLeft = Follow.EndWorldPos.x < Position.x;
        MoveSystem::ComputeLookAt(Scale, endsToTheLeft ? MoveSystem::LookAtLeftScale : MoveSystem::LookAtRightScale,
                                  target, Position);
    }

    void AskForWayToNextCell(CommandBuffer& commands, Int2 cell)
    {
        // Without a next cell, or when already in it, nothing is asked and the timer runs on, so
        // this is tried again next frame.
        const PathPos* next = NextPathCell(Follow, Path);
        if (!next || next->Value == cell)
            return;
        // The last argument sets `Continue`, so the detour to the next cell is merged into the old
        // path, and the rest of the way is kept.
        commands.Add(Entity, PathFindingParams{cell, next->Value, Follow.EndWorldPos, true});
        // Allows the new piece another three seconds before the next request; otherwise one would
        // go out every frame.
        Follow.StuckTime = 0;
    }
};

void MoveUnits(World& world, float deltaTime)
{
    world.Query<PathFollow, PositionData, ScaleData, const ORCAAgent, const Buffer<PathPos>>()
        .None<Dead, Dizziness, ElectricShock, ForceMove>()
        .ForEachParallelLookingAhead(
            [](const PathFollow& follow, const auto&, const auto&, const auto&, const Buffer<PathPos>& path) {
                if (follow.StartFollow)
                    PrefetchPathTarget(follow, path);
            },
            [&](Entity entity, PathFollow& follow, PositionData& position, ScaleData& scale, const ORCAAgent& agent,
                const Buffer<PathPos>& path) {
                Follower unit{entity, follow, position.Value, scale, path, true};
                // The direction is ignored because `velocity_` already accounts for it:
                // `PathFollowSystem` turned it into a preference, and avoidance adjusted that.
                unit.Advance(world.Commands(), deltaTime,
                             [&](Vec2) { return ComputePosWithBlock(position.Value, agent.velocity_ * deltaTime); });
            });
}

void MoveFollowersWithoutAvoidance(World& world, float deltaTime)
{
    const auto move = [&](Entity entity, PathFollow& follow, PositionData& position, ScaleData& scale,
                          const SpeedData& speed, const Buffer<PathPos>& path) {
        Follower follower{entity, follow, position.Value, scale, path};
        follower.Advance(world.Commands(), deltaTime, [&](Vec2 direction) {
            const Vec2 step = direction * speed.Value() * deltaTime;
            return world.Has<IgnoreCollision>(entity) ? position.Value + Vec3(step, 0)
                                                      : ComputePosWithBlock(position.Value, step);
        });
    };
    const auto followers = [&world] {
        return world.Query<PathFollow, PositionData, ScaleData, const SpeedData, const Buffer<PathPos>>()
            .None<ORCAAgent>();
    };
    // The two passes share no entity, so nobody steps twice. `ForceMove` holds back only those
    // that walls can stop; the second pass moves its entities even when they carry it.
    followers().None<IgnoreCollision, ForceMove>().ForEachParallel(move);
    followers().All<IgnoreCollision>().ForEachParallel(move);
}

void MoveInFixedDirections(World& world, float deltaTime)
{
    world.Query<PositionData, const DirectionData, const SpeedData>().None<ORCAAgent, PathFollow>().ForEachParallel(
        [deltaTime](PositionData& position, const DirectionData& direction, const SpeedData& speed) {
            position.Value += direction.Value * speed.Value() * deltaTime;
        });
    // Agents with a fixed direction go by their avoidance velocity instead. The first query leaves
    // out agents, so none takes both steps.
    world.Query<PositionData, const ORCAAgent>().All<DirectionData>().ForEachParallel(
        [deltaTime](PositionData& position, const ORCAAgent& agent) {
            position.Value += Vec3(agent.velocity_ * deltaTime, 0);
        });
}

void TellAgentsTheirPositions(World& world)
{
    // Avoidance works out offsets and the spatial cell from this copy, so it has to follow all the
    // steps above.
    world.Query<ORCAAgent, const PositionData>().ForEachParallel(
        [](ORCAAgent& agent, const PositionData& position) { agent.position_ = position.Value; });
}

void WrapVehicles(World& world)
{
    world.Query<PositionData>().All<VehicleData>().ForEach([](PositionData& position) {
        const Box& map = MapSystem::MapSize;
        for (const int axis : {0, 1}) {
            // The overshoot is dropped: on a map from -50 to 50, a vehicle at 50.3 reappears at
            // -50. The comparisons are strict, so it is not sent back from that edge next frame.
            if (position.Value[axis] > map.Max[axis])
                position.Value[axis] = map.Min[axis];
            else if (position.Value[axis] < map.Min[axis])
                position.Value[axis] = map.Max[axis];
        }
    });
}

void ExpireBullets(World& world)
{
    world.Query<BulletData, const SpeedData, const PositionData>().ForEachParallel(
        [&world](Entity entity, BulletData& bullet, const SpeedData& speed, const PositionData& position) {
            // Adds this frame's step, which is why `LastTranslation` must still be the old
            // position. With a `MaxDistance` of 10, a bullet at 9.9 that moves 0.3 is spent, while
            // one at exactly 10 flies on.
            bullet.AlreadyMoveDistance += std::sqrt(DistanceSquared(position.Value, speed.LastTranslation));
            const bool isSpent =
                bullet.MaxDistance != UnlimitedDistance && bullet.AlreadyMoveDistance > bullet.MaxDistance;
            if (isSpent || !MapSystem::MapSize.Contains(position.Value))
                world.Commands().Destroy(entity);
        });
}

void RefreshDepths(World& world)
{
    const auto refresh = [](PositionData& position) { position.Value.z = position.Value.y * Constant::YRatio; };
    world.Query<PositionData>()
        .None<StaticUnit, BubbleData, EmojiData, WeaponData, ParticleData, HpBarData, HpBarFillData>()
        .ForEachParallel(refresh);
    // Brings back carriers and landed particles that the first query may have left out. Refreshing
    // an entity twice does no harm, since the depth depends on `y` alone.
    world.Query<PositionData>().All<TransportCarrier>().ForEachParallel(refresh);
    world.Query<PositionData>().All<ParticleData, IsHit>().ForEachParallel(refresh);
}

// Null for an entity that hardly moves.
const SpriteUvScaleData* SpriteForHeading(const EightDir& sprites, Vec2 shareOfSpeed)
{
    // Maps a share to 0, 1 or 2 for negative, hardly moving and positive. A heading of (0.7,
    // -0.05) gives column 2 and row 1, which is `Right`.
    const auto third = [](float share) {
        return 1 + (share > MoveSystem::MinMoveLimit) - (share < -MoveSystem::MinMoveLimit);
    };
    const SpriteUvScaleData* const compass[3][3] = {
        {&sprites.LeftDown, &sprites.Down, &sprites.RightDown},
        {&sprites.Left, nullptr, &sprites.Right},
        {&sprites.LeftUp, &sprites.Up, &sprites.RightUp},
    };
    return compass[third(shareOfSpeed.y)][third(shareOfSpeed.x)];
}

void SwitchEightDirSprites(World& world, float deltaTime)
{
    world.Query<SpriteUv, const PositionData, const SpeedData, const EightDir>().ForEachParallel(
        [deltaTime](SpriteUv& uv, const PositionData& position, const SpeedData& speed, const EightDir& sprites) {
            // A move of 0.06 in 0.02 s at a speed of 3 gives a share of 1. When no sprite is
            // returned, the entity keeps the one it last had.
            const Vec2 shareOfSpeed = Vec2(position.Value - speed.LastTranslation) / deltaTime / speed.Value();
            if (const SpriteUvScaleData* sprite = SpriteForHeading(sprites, shareOfSpeed))
                uv = SpriteUv::Of(*sprite);
        });
}

void MeasureSpeeds(World& world, float deltaTime)
{
    world.Query<SpeedData, const PositionData>().ForEachParallel(
        [deltaTime](SpeedData& speed, const PositionData& position) {
            const float distance = std::sqrt(DistanceSquared(speed.LastTranslation, position.Value));
            speed.SpeedTest = deltaTime > 0 ? distance / deltaTime : 0;
            // Has to come before the next line, or both fields would hold the current position.
            speed.Last2Translation = speed.LastTranslation;
            speed.LastTranslation = position.Value;
        });
}

} // namespace

void MoveSystem::ComputeLookAt(ScaleData& scale, Vec3 lookAtTarget, Vec2 targetPosition, Vec2 translation)
{
    constexpr double StraightAhead = 0.01;
    if (std::abs(targetPosition.x - translation.x) < StraightAhead)
        scale.Value = lookAtTarget;
    else
        scale.Value = targetPosition.x < translation.x ? LookAtLeftScale : LookAtRightScale;
}

void MoveSystem::Update(World& world)
{
    const float deltaTime = TimeSystem::DeltaTime();
    MoveUnits(world, deltaTime);
    MoveFollowersWithoutAvoidance(world, deltaTime);
    MoveInFixedDirections(world, deltaTime);
    TellAgentsTheirPositions(world);
    WrapVehicles(world);
    ExpireBullets(world);

    TotalDeltaTime += deltaTime;
    // The timer restarts from zero and drops the excess: with frames of 0.06 s, depths are
    // refreshed on every third frame, at 0.18.
    if (TotalDeltaTime > SecondsBetweenDepths) {
        TotalDeltaTime = 0;
        RefreshDepths(world);
    }
    // The sprite step divides by `deltaTime`, whereas `MeasureSpeeds` handles zero itself.
    if (deltaTime > 0)
        SwitchEightDirSprites(world, deltaTime);
    MeasureSpeeds(world, deltaTime);
}

} // namespace Gloamrun
