/*
 * Creates bullets and steers the homing ones. A shot is turned into one deferred creation per
 * detail, and bullets that track also get the path components that the steering query asks for.
 * Each frame steering checks the target, looks for another in the quadrant map if the bullet may,
 * requests a path when the old one no longer serves, and turns the picture towards the target.
 */
#include "battle/combat/BulletComponents.h"
#include "battle/combat/WeaponSystem.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/RingSearch.h"
#include "battle/movement/MoveComponents.h"
#include "battle/movement/PathComponents.h"
#include "engine/core/Euler.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "render/sprites/SpriteComponents.h"
#include "render/sprites/SpriteSheetUvSystem.h"

namespace Gloamrun {
namespace {

constexpr int HomingSearchRings = 10;
// The offset of a bullet that leaves from the muzzle itself.
constexpr Vec2 OffsetAtMuzzle{0, 1};

void MakeBullet(World& world, const Shot& shot, const BulletDetailBuffer& detail)
{
    const Quat spread = RotationData::FromRadians(glm::radians(detail.Angle)).Value;
    // The offset is turned with the barrel. One of {0, 1} starts at the muzzle itself, and {0.5,
    // 1} half a unit to the side of it.
    const Vec3 position = shot.Start + shot.Rotation * Vec3(detail.Offset - OffsetAtMuzzle, 0);
    SpriteUv sprite = SpriteUv::Of(shot.Sprite);
    if (shot.Direction.x > 0)
        sprite.Value = SpriteSheetUvSystem::NegativeUv(sprite.Value);

    const BulletData data{.Shooter = shot.Shooter,
                          .Atk = shot.Atk,
                          .RepulseForce = shot.RepulseForce,
                          .MaxPenetrateCount = detail.MaxPenetrateCount,
                          .MaxDistance = detail.MaxDistance};
    // The direction and the picture are turned by the same spread, so a bullet at 10 degrees both
    // flies and points 10 degrees off the barrel.
    const Entity bullet = world.Create(
        data, shot.Team, shot.Buffs, Buffer<EntityBuffer>{}, DirectionData{spread * shot.Direction},
        SpeedData(shot.BulletSpeed, position), PositionData{position}, RotationData{shot.Rotation * spread},
        WorldTransform::At(position), sprite, SpriteColor{Constant::White}, SpriteMatrix{});
    if (detail.IsTrack) {
        // The bullet starts with no path, which lets `KeepPath` ask for its first one.
        world.Add(bullet, PathFollow{.PathNodeIndex = PathFollow::NoPath});
        world.Add(bullet, BulletTrackData{shot.TrackTarget, detail.NeedFindNewTarget});
        world.AddAll<ScaleData, Buffer<PathPos>, IgnoreCollision>(bullet);
    }
}

// The first of another team in the nearest ring of quadrants that has one, or null.
Entity FindHomingTarget(Vec2 position, int teamId)
{
    const int centerKey = QuadrantSystem::GetQuadrantPosHashMapKey(position);
    Entity found;
    // Ring 0 is the bullet's own quadrant. The search stops at the first hit, so the target is in
    // the nearest occupied ring but need not be the nearest unit.
    for (int ring = 0; ring <= HomingSearchRings && !found; ++ring) {
        RingSearch::ForEachOffset(ring, [&](int dx, int dy) {
            const int key = QuadrantSystem::GetNeighborQuadrantHashMapKey(centerKey, dx, dy);
            for (const QuadrantData& entry : QuadrantSystem::QuadrantNativeMultiHashMap.At(key)) {
                if (entry.TeamId != teamId) {
                    found = entry.Entity;
                    // Returning false ends the walk round this ring, and `found` then ends the
                    // outer loop.
                    return false;
                }
            }
            return true;
        });
    }
    return found;
}

void KeepPath(CommandBuffer& commands, Entity bullet, PathFollow& follow, Vec3 position, Vec3 target)
{
    const Grid<GridNode>& grid = MapSystem::PathFindingGrid;
    const Int2 ownCell = grid.ValidateGridPosition(grid.GetXY(position));
    const Int2 targetCell = grid.GetXY(target);
    // In the target's own cell no search is needed, and only the end point is moved. Elsewhere a
    // new path is requested only near the end of the current one, and then only if the target has
    // changed cells or there is no path. This keeps a moving target from causing a search every
    // frame.
    if (targetCell == ownCell)
        follow.EndWorldPos = target;
    else if (follow.IsNearEnd() && (targetCell != grid.GetXY(follow.EndWorldPos) || !follow.HasPath()))
        commands.Add(bullet, PathFindingParams{.StartPos = ownCell, .EndPos = targetCell, .EndWorldPos = target});
}

RotationData PointingAlong(Vec2 vector)
{
    const float angle = AngleFromUp(GameUtility::DirectionOf(vector).y);
    // The angle from up is the same for left and right, so x gives the sign: {-1, 0} gives a
    // quarter turn of +90 degrees, {1, 0} one of -90.
    return RotationData::FromRadians(vector.x < 0 ? angle : -angle);
}

} // namespace

void WeaponSystem::CreateBullet(CommandBuffer& commands, const Shot& shot, std::span<const BulletDetailBuffer> details)
{
    for (const BulletDetailBuffer& detail : details)
        commands.Defer([shot, detail](World& world) { MakeBullet(world, shot, detail); });
}

void WeaponSystem::SteerHomingBullets(World& world)
{
    world.Query<PathFollow, BulletTrackData, RotationData, const PositionData, const TeamId>().ForEachParallel(
        [&world](Entity bullet, PathFollow& follow, BulletTrackData& homing, RotationData& rotation,
                 const PositionData& position, const TeamId& team) {
            if (!world.Has<PositionData>(homing.TrackTarget) || world.Has<Dead>(homing.TrackTarget)) {
                // A bullet that may not look for a new target ends with its old one.
                if (!homing.NeedFindNewTarget)
                    return world.Commands().Destroy(bullet);
                homing.TrackTarget = FindHomingTarget(position.Value, team.Value);
            }
            follow.StartFollow = true;
            if (const auto* target = world.Find<WorldTransform>(homing.TrackTarget)) {
                KeepPath(world.Commands(), bullet, follow, position.Value, target->Position());
                rotation = PointingAlong(target->Position() - position.Value);
            }
        });
}

} // namespace Gloamrun
