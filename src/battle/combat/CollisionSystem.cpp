/*
 * Turns contact between moving things and the entities in the quadrant hash into damage, deaths
 * and buffs. Each kind of projectile, and the vehicles, has its own parallel pass, which finds
 * candidates by cell and then applies its own rules on team, distance and walls. The passes change
 * almost nothing directly: damage events, buff hits and destruction go through the command buffer,
 * and only bullets update their own hit count and list of dodgers.
 */
#include "battle/combat/CollisionSystem.h"

#include "battle/combat/BulletComponents.h"
#include "battle/combat/Strike.h"
#include "battle/combat/WeaponComponents.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/RingSearch.h"
#include "battle/core/TimeSystem.h"
#include "battle/movement/VehicleComponents.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "render/audio/AudioTags.h"
#include "render/sprites/AnimationComponents.h"

namespace Gloamrun {
namespace {

constexpr float SlowestDeadlySpeed = 0.1f;
// A hit box is one cell large, so whoever can be hit stands in the projectile's cell or next to it.
constexpr int ProjectileRings = 1;
// A bullet searches the hash for a victim: a few hundred bullets are worth all the threads.
constexpr int BulletsPerBatch = 16;

// A point on the edge is outside, so a point on the border between two adjoining boxes is in
// neither.
bool IsStrictlyInside(const Box& box, Vec2 point)
{
    return box.Min.x < point.x && point.x < box.Max.x && box.Min.y < point.y && point.y < box.Max.y;
}

// The position is the middle of the lower edge. For feet at (3, 2) the box spans x 2.5 to 3.5 and
// y 2 to 3, so a bullet at (3.2, 2.9) hits and one at (3.2, 2) does not.
bool IsInHitBox(const QuadrantData& entry, Vec2 point)
{
    const Vec2 feet = entry.Pos;
    return IsStrictlyInside({feet + Vec2{-0.5f, 0}, feet + Vec2{0.5f, 1}}, point);
}

bool IsInWall(Vec2 position)
{
    return !MapSystem::WallGrid.GetGridObjectAt(position).IsWalkable;
}

// Friend or foe. A door is spared: gone without having been broken, it would seal its building for good.
void RunOver(World& world, Vec2 vehiclePosition, const QuadrantData& victim)
{
    // A victim that is already flying is not flung again, and `AntiFlying` saves from death as
    // well as from the flight.
    if (world.Has<FlyingBody>(victim.Entity) || world.Has<AntiFlying>(victim.Entity) ||
        world.Has<DoorData>(victim.Entity))
        return;
    const Vec2 away = GameUtility::DirectionOf(Vec2(victim.Pos) - vehiclePosition);
    world.Commands().Add(victim.Entity, FlyingBody{Vec3(away, -1)});
    // Death is given directly, without a `DamageEvent`, so the victim's health plays no part.
    world.Commands().Add<Dead, DisableAnimation>(victim.Entity);
}

void CollideVehicles(World& world)
{
    const float step = MapSystem::PathFindingGrid.CellSize;
    world.Query<const PositionData, const ColliderData, const SpeedData>()
        .All<VehicleData>()
        .None<Dead>()
        .ForEachParallel(
            [&](Entity vehicle, const PositionData& position, const ColliderData& collider, const SpeedData& speed) {
                // A vehicle that stands or barely rolls harms nobody, so units can walk up to it.
                if (speed.SpeedTest < SlowestDeadlySpeed)
                    return;
                const Box box = Box::FromCenter(Vec2(position.Value) + collider.Offset, collider.Size);
                // The lookup by cell only narrows the choice; the exact position, a single point
                // and not the hit box, decides. The vehicle has to leave itself out, since its own
                // position may lie in its box.
                const auto runOverIfUnder = [&](const QuadrantData& entry) {
                    if (entry.Entity != vehicle && IsStrictlyInside(box, entry.Pos))
                        RunOver(world, position.Value, entry);
                };
                for (float x = box.Min.x; x <= box.Max.x; x += step) {
                    for (float y = box.Min.y; y <= box.Max.y; y += step)
                        RingSearch::ForEachEntry({x, y}, 0, runOverIfUnder);
                }
            });
}

// Tells whether the boomerang flies on, which it does unless its thrower catches it.
bool MeetBoomerang(World& world, Entity entity, const MicBoomerang& boomerang, Vec3 position, int teamId,
                   const QuadrantData& entry)
{
    // Teammates are never hurt. To the thrower this is a catch once `CanRecovery` is set, and
    // being in one of the nine cells is enough for it; no hit box is tested.
    if (entry.TeamId == teamId)
        return !boomerang.CanRecovery || entry.Entity != boomerang.TrackTarget;
    if (IsInHitBox(entry, position))
        world.Commands().Append(entry.Entity,
                                DamageEvent{.Attacker = entity, .AttackerPos = position, .Damage = boomerang.Atk});
    return true;
}

void CollideBoomerangs(World& world)
{
    world.Query<const MicBoomerang, const PositionData, const TeamId>().ForEachParallel(
        [&world](Entity entity, const MicBoomerang& boomerang, const PositionData& position, const TeamId& team) {
            // In a wall the boomerang neither hurts nor can be caught, but it is not destroyed and
            // goes on when it comes out.
            if (IsInWall(position.Value))
                return;
            const auto meet = [&](const QuadrantData& entry) {
                return MeetBoomerang(world, entity, boomerang, position.Value, team.Value, entry);
            };
            // Column by column, which decides who is still hurt in the frame of the catch.
            const int centerKey = QuadrantSystem::GetStandardPosHashMapKey(position.Value);
            for (int dx = -ProjectileRings; dx <= ProjectileRings; ++dx) {
                for (int dy = -ProjectileRings; dy <= ProjectileRings; ++dy) {
                    const int key = QuadrantSystem::GetNeighborStandardHashMapKey(centerKey, dx, dy);
                    // `all_of` stops at the catch, so later entries and cells are not visited.
                    // Damage already queued in this frame still counts.
                    if (!std::ranges::all_of(QuadrantSystem::EntityNativeMultiHashMap.At(key), meet))
                        return world.Commands().Destroy(entity);
                }
            }
        });
}

void CollideFireStars(World& world)
{
    CommandBuffer& commands = world.Commands();
    world.Query<const FireStar, const PositionData, const TeamId>().ForEachParallel(
        [&](Entity entity, const FireStar& star, const PositionData& position, const TeamId& team) {
            if (IsInWall(position.Value))
                return;
            // Returning true continues the search and false ends it. There is no hit box test: a
            // star in cell (5, 5) strikes its target in cell (6, 6). Anyone else is passed
            // through, and so is the target if it is on the star's team.
            RingSearch::ForEachEntry(position.Value, ProjectileRings, [&](const QuadrantData& entry) {
                if (entry.TeamId == team.Value || entry.Entity != star.AttackEntity)
                    return true;
                commands.Append(entry.Entity,
                                DamageEvent{.Attacker = entity, .AttackerPos = position.Value, .Damage = star.Atk});
                commands.Destroy(entity);
                return false;
            });
        });
}

// Who is hit, or null. One who dodges is safe from this bullet for good.
Entity FindVictim(const World& world, Vec2 position, int teamId, Buffer<EntityBuffer>& dodgers, JobRandom random)
{
    Entity victim;
    RingSearch::ForEachEntry(position, ProjectileRings, [&](const QuadrantData& entry) {
        // Earlier dodgers are skipped before the dice are thrown, so each unit gets one roll per
        // bullet, however many frames they overlap.
        if (entry.TeamId == teamId || !IsInHitBox(entry, position) ||
            std::ranges::count(dodgers, entry.Entity, &EntityBuffer::Value) > 0)
            return true;
        const auto* dodge = world.Find<AvoidBulletData>(entry.Entity);
        // With a probability of 0.3, a draw of 0.12 dodges and is remembered, while 0.7 makes the
        // unit the victim. After a dodge the search goes on, so the bullet may still hit someone
        // else in the same frame.
        if (dodge && random.NextFloat() < dodge->Probability)
            dodgers.push_back({entry.Entity});
        else
            victim = entry.Entity;
        return !victim;
    });
    return victim;
}

DamageEvent HitBy(const World& world, const BulletData& bullet, Vec3 bulletPosition)
{
    // The shooter may be gone while its bullet still flies; the blow then counts as coming from
    // the bullet's own position.
    const auto* shooter = world.Find<PositionData>(bullet.Shooter);
    return {.Attacker = bullet.Shooter,
            .AttackerPos = shooter ? shooter->Value : bulletPosition,
            .Damage = static_cast<float>(bullet.Atk),
            .RepulseForce = bullet.RepulseForce,
            .MissProbability = MissProbabilityOf(world, bullet.Shooter)};
}

} // namespace

void CollisionSystem::Update(World& world)
{
    // A projectile hurts in every frame of contact, and in a pause the contact never ends.
    if (TimeSystem::DeltaTime() == 0)
        return;
    CollideVehicles(world);
    CollideBoomerangs(world);
    CollideFireStars(world);
    CollideBullets(world);
}

void CollisionSystem::CollideBullets(World& world) const
{
    CommandBuffer& commands = world.Commands();
    world.Query<BulletData, Buffer<EntityBuffer>, const AttackBuffData, const PositionData, const TeamId>()
        .ForEachParallel(
            [&](QueryRow row, BulletData& bullet, Buffer<EntityBuffer>& dodgers, const AttackBuffData& buffs,
                const PositionData& position, const TeamId& team) {
                // Of the projectiles here, only bullets are destroyed by a wall. This comes before
                // the search, so nobody is hit in the frame in which the bullet enters it.
                if (IsInWall(position.Value))
                    return commands.Destroy(row.Entity);
                const Entity victim = FindVictim(world, position.Value, team.Value, dodgers, RandomFor(row.Index));
                if (!victim)
                    return;

                // A victim is not added to `dodgers`, so a piercing bullet that is still in the
                // same hit box in the next frame hits it again, and each of these hits counts.
                commands.Append(victim, HitBy(world, bullet, position.Value));
                // Only notes the hit on the buff creator; the buff systems hand out the buffs
                // later. The bullet, not the shooter, is entered as `Creator`.
                if (buffs.BuffEntity)
                    commands.Append(buffs.BuffEntity, ActingOnEntityBuffer{.Creator = row.Entity, .Value = victim});
                // Counted before the comparison: a maximum of 1 ends the bullet at its first hit,
                // 3 at its third.
                if (++bullet.HitCount >= bullet.MaxPenetrateCount)
                    commands.Destroy(row.Entity);
                commands.Spawn(AudioData{}, BulletHitBody{});
            },
            BulletsPerBatch);
}

} // namespace Gloamrun
