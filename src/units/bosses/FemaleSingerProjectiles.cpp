/*
 * Creates and steers the singer's fire stars and microphones. A star homes on its target from the
 * start; a microphone first flies straight out for a while and then homes on its thrower. The
 * components on a microphone mark its phase: MicBoomerangMove once it is launched, PathFollow once
 * it turns back. Homing asks for a path through PathFindingParams and finds the answer as a
 * PathFindingSuccess or PathFindingFailed component on the projectile.
 */
#include "battle/ai/Actions.h"
#include "battle/combat/BulletComponents.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/MapSystem.h"
#include "battle/core/TimeSystem.h"
#include "battle/movement/MoveComponents.h"
#include "battle/movement/PathComponents.h"
#include "battle/movement/VehicleComponents.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "units/bosses/BossMoves.h"
#include "units/bosses/FemaleSinger.h"
#include "units/bosses/FemaleSingerSystem.h"

namespace Gloamrun {
namespace {

using namespace BossMoves;

constexpr float FireStarSpeed = 2;
constexpr float MicrophoneSpeed = 5;
constexpr float MicrophoneAtk = 5;
constexpr float MicrophoneScale = 2;
constexpr float SecondsOutward = 1.5f;
constexpr ColliderData ProjectileBox{.Offset = {0, 0.5f}, .Size = {2, 1}};

Entity CreateProjectile(World& world, Vec3 position, float speed, int teamId)
{
    return world.Commands().Create(PositionData{position}, WorldTransform::At(position), ScaleData{},
                                   SpeedData(speed, position), TeamId{teamId});
}

// Starts with no path, so that Home has to ask for one. On a microphone, the new PathFollow also
// takes it out of the query in FlyMicrophonesOutward.
void StartHoming(World& world, Entity projectile)
{
    world.Commands().Add(projectile, PathFollow{.PathNodeIndex = PathFollow::NoPath});
    world.Commands().Add<Buffer<PathPos>, IgnoreCollision>(projectile);
}

void Home(World& world, Entity projectile, PathFollow& follow, Vec3 position, Entity target)
{
    // A projectile does not outlive its target: a star goes with its victim, a returning
    // microphone with its thrower.
    if (!world.Has<PositionData>(target) || world.Has<Dead>(target))
        return world.Commands().Destroy(projectile);
    follow.StartFollow = true;
    const auto* transform = world.Find<WorldTransform>(target);
    // The target exists but has no transform to aim at, so the projectile is kept and tries again
    // next frame.
    if (!transform)
        return;

    const Grid<GridNode>& grid = MapSystem::PathFindingGrid;
    const Vec3 goal = transform->Position();
    const Int2 goalCell = grid.GetXY(goal);
    const Int2 ownCell = grid.ValidateGridPosition(grid.GetXY(position));
    // Compares cells, not exact points: a target that moves about within its cell does not make
    // the path outdated.
    const bool isPathCurrent = follow.HasPath() && grid.GetXY(follow.EndWorldPos) == goalCell;
    // Within the target's cell no search is needed and the end point simply follows the target.
    // Elsewhere a new path is requested only near the end of the old one, so a moving target does
    // not cause a search in every frame.
    if (ownCell == goalCell)
        follow.EndWorldPos = goal;
    else if (follow.IsNearEnd() && !isPathCurrent)
        world.Commands().Add(projectile, PathFindingParams{ownCell, goalCell, goal});
}

// A projectile that finds no way to its target is lost.
template <class Projectile>
void HomeAll(World& world, Entity Projectile::*target)
{
    // The member pointer tells which field holds the entity to chase, as stars and microphones
    // keep it under different names.
    CommandBuffer& commands = world.Commands();
    world.Query<PathFollow, const Projectile, const PositionData>().template All<TeamId>().ForEach(
        [&](Entity entity, PathFollow& follow, const Projectile& projectile, const PositionData& position) {
            Home(world, entity, follow, position.Value, projectile.*target);
        });
    // The mark is taken off once seen, so that it stands for one answer only.
    world.Query<>().All<Projectile, PathFindingSuccess>().ForEach(
        [&](Entity entity) { commands.Remove<PathFindingSuccess>(entity); });
    world.Query<>().All<Projectile, PathFindingFailed>().ForEach([&](Entity entity) { commands.Destroy(entity); });
}

void LaunchMicrophones(World& world)
{
    // MicBoomerangMove is left on for the whole flight, which keeps a returning microphone from
    // being launched again. If the target has no transform, the microphone waits and is tried
    // again next frame.
    world.Query<const MicBoomerang>().None<MicBoomerangMove>().ForEach([&](Entity entity, const MicBoomerang& mic) {
        if (const auto* target = world.Find<WorldTransform>(mic.AttackTarget)) {
            world.Commands().Add(
                entity, MicBoomerangMove{SecondsOutward, DirectionBetween(mic.CreatorPos, target->Position())});
            world.Commands().Add(entity, ProjectileBox);
        }
    });
}

void FlyMicrophonesOutward(World& world)
{
    const float deltaTime = TimeSystem::DeltaTime();
    world.Query<MicBoomerang, MicBoomerangMove, PositionData, const SpeedData>().None<PathFollow>().ForEach(
        [&](Entity entity, MicBoomerang& mic, MicBoomerangMove& move, PositionData& position, const SpeedData& speed) {
            // With 1.5 seconds at a speed of 5, a microphone gets about 7.5 units away before it
            // turns back.
            move.TargetTime -= deltaTime;
            if (move.TargetTime > 0) {
                // Only x and y of the direction count, so the microphone keeps its depth.
                position.Value += Vec3(Vec2(move.Direction) * speed.Value() * deltaTime, 0);
            } else {
                StartHoming(world, entity);
                mic.CanRecovery = true;
            }
        });
}

} // namespace

void FemaleSingerSystem::CreateFireStar(World& world, float atk, Vec3 position, int teamId, Entity target)
{
    const Entity star = CreateProjectile(world, position, FireStarSpeed, teamId);
    world.Commands().Add(star, ProjectileBox);
    world.Commands().Add(star, FireStar{.AttackEntity = target, .Atk = atk});
    StartHoming(world, star);
    DressNewEntity(world, star, Particle::IdolFireStar);
}

void FemaleSingerSystem::ThrowMicrophone(World& world, Entity singer)
{
    const Vec3 position = world.Get<PositionData>(singer).Value;
    const Entity mic = CreateProjectile(world, position, MicrophoneSpeed, world.Get<TeamId>(singer).Value);
    world.Commands().Add(mic, MicBoomerang{.TrackTarget = singer,
                                           .AttackTarget = world.Get<AttackAction>(singer).Target,
                                           .CreatorPos = position,
                                           .Atk = MicrophoneAtk});
    DressNewEntity(world, mic, Particle::IdolMike, MicrophoneScale);
}

void FemaleSingerSystem::FlyFireStars(World& world)
{
    HomeAll(world, &FireStar::AttackEntity);
}

void FemaleSingerSystem::FlyMicrophones(World& world)
{
    // The launch is queued, so a new microphone makes its first move in the next frame.
    LaunchMicrophones(world);
    FlyMicrophonesOutward(world);
    HomeAll(world, &MicBoomerang::TrackTarget);
}

} // namespace Gloamrun
