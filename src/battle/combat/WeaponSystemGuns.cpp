/*
 * Takes guns through a shot and a reload. Aiming steps `AttackStatus` and poses the gun with its
 * recoil. When it reaches `MakeDamage`, firing spends one round, builds a `Shot` from the gun's
 * pose and the wielder's data, and queues the bullets, the sound and the flash. An empty magazine
 * starts a reload with a spinning sign, which watches the gun's `Reloading` flag and removes
 * itself when that is cleared. A gun whose supply has also run out asks its wielder to drop it.
 */
#include "battle/ai/Actions.h"
#include "battle/combat/WeaponPose.h"
#include "battle/combat/WeaponSystem.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/GameUtility.h"
#include "battle/core/TimeSystem.h"
#include "config/Constant.h"
#include "engine/entities/World.h"
#include "render/audio/AudioTags.h"
#include "render/particles/SpriteSheetParticleSystem.h"
#include "render/sprites/SpriteComponents.h"

#include <optional>
#include <utility>

namespace Gloamrun {
namespace {

// The motion lasts at least this long even for guns that fire faster.
constexpr float ShortestMotionSeconds = 0.066f;
// A shot's motion is two kicks, of which the first takes this share and the second the rest.
constexpr float FirstKickShare = 0.6f;
constexpr float SecondKickShare = 0.4f;
constexpr float KickRadians = glm::radians(8.0f);
constexpr float KickDistance = 0.1f;

constexpr float SignRadiansPerSecond = 3;
constexpr Vec3 SignCenterFromHead{0, 0.5f, 0};
constexpr Vec3 SignOriginFromCenter{0, -0.2f, 0};

// From straight up. Whether that is to the left or to the right comes from the owner's mirroring. Depth is left out:
// it grows with y, and would send every shot up or down the screen six degrees wide.
float AimAngleOf(const World& world, Entity owner)
{
    const auto* action = world.Find<AttackAction>(owner);
    // Only the height of the direction counts: a target at {3, 4} or {-3, 4} gives about 37
    // degrees, a level one 90. Without an attack action the gun stays at rest.
    return action ? AngleFromUp(GameUtility::DirectionOf(action->RelativePosition).y) : WeaponPose::GunRestAngle;
}

// From 0 to 1, `progress` seconds into a motion of `motionSeconds`. Each kick eases out.
float RecoilAt(float progress, float motionSeconds)
{
    const float passed = std::clamp(progress, 0.0f, motionSeconds);
    const float firstKick = FirstKickShare * motionSeconds;
    // Each kick runs from 0 to 1 by itself. In a motion of 0.5 s the first lasts 0.3 s and the
    // second 0.2 s, so 0.15 s and 0.4 s are both halfway through a kick.
    const float kick =
        progress <= firstKick ? passed / firstKick : (passed - firstKick) / (SecondKickShare * motionSeconds);
    const float remaining = 1 - kick;
    // The fourth power puts most of the movement at the start: halfway through a kick the recoil
    // is already 1 - 0.0625 = 0.9375.
    const float recoil = 1 - remaining * remaining * remaining * remaining;
    // A motion of no length would divide 0 by 0. `AdvanceShot` does not pass one.
    return std::isnan(recoil) ? 0 : recoil;
}

// Gives the recoil. A gun too quick for the shortest motion fires again within it.
float AdvanceShot(WeaponData& weapon, const GunData& gun, float deltaTime)
{
    if (weapon.AttackStatus == WeaponAttackStatus::Waiting) {
        weapon.AttackProgress = 0;
        return 0;
    }
    const float motionSeconds = std::max(gun.MaxAttackAnimTime, ShortestMotionSeconds);
    // This is taken before the progress moves on, so a shot from rest leaves with no recoil yet.
    const float recoil = RecoilAt(weapon.AttackProgress, motionSeconds);
    // Firing is tested first, so a shot that is due is not lost when the motion ends in the same
    // frame. With an empty magazine the status stays `StartAttack` until the motion runs out.
    if (weapon.AttackStatus == WeaponAttackStatus::StartAttack && gun.RemainBulletCount >= 1) {
        weapon.AttackStatus = WeaponAttackStatus::MakeDamage;
    } else if (weapon.AttackProgress >= motionSeconds) {
        weapon.AttackStatus = WeaponAttackStatus::Waiting;
        weapon.AttackProgress = 0;
    } else if (weapon.AttackProgress >= gun.MaxAttackAnimTime && deltaTime > 0) {
        // This is reached only by guns whose own time is below the shortest motion. With an attack
        // interval of 0.1 s that time is 0.05 s, so from 0.05 s to 0.066 s the gun is readied
        // again. In a pause it is not.
        weapon.AttackStatus = WeaponAttackStatus::StartAttack;
    }
    weapon.AttackProgress += deltaTime;
    return recoil;
}

// A shot along the barrel, from the muzzle.
Shot ShotFrom(const World& world, const WeaponData& weapon, Quat rotation, Vec3 gunPosition)
{
    const auto* ownerScale = world.Find<ScaleData>(weapon.Parent);
    // The gun's rotation is in the wielder's space, so a wielder flipped by a negative x scale has
    // to be mirrored by hand. No scale counts as not mirrored.
    const float mirror = !ownerScale || ownerScale->Value.x > 0 ? 1.0f : -1.0f;
    const Vec3 direction = rotation * Vec3{0, 1, 0} * Vec3{mirror, 1, 1};
    const float angle = AngleFromUp(direction.y);
    const Vec3 muzzle = glm::abs(ReadOnlySpriteData::MuzzleOffsetArray[weapon.WeaponIndex]);
    // The muzzle is turned with the barrel. For an offset of {0.1, 0.8} and a level gun at 90
    // degrees this gives {-0.7, 0.1}, and {0.7, 0.1} for a mirrored wielder.
    const Vec3 toMuzzle(mirror * (muzzle.x - muzzle.y * std::sin(angle)),
                        muzzle.x * std::sin(angle) + muzzle.y * std::cos(angle), 0);
    return {.Shooter = weapon.Parent,
            .Sprite = ReadOnlySpriteData::BulletSpriteUvScaleDataArray[weapon.WeaponIndex],
            .Start = gunPosition + toMuzzle,
            .Direction = direction,
            .Rotation = RotationData::FromRadians(mirror * angle).Value};
}

void LoadShot(const World& world, Shot& shot, Entity weapon, const GunData& gun)
{
    // The shooter must have a team, which `FireGuns` checks before it comes here.
    shot.Team = world.Get<TeamId>(shot.Shooter);
    shot.BulletSpeed = gun.BulletSpeed;
    shot.RepulseForce = gun.AttackRepulseForce;
    if (const auto* attack = world.Find<AttackData>(shot.Shooter))
        shot.Atk = attack->WeaponAtk;
    if (const auto* action = world.Find<AttackAction>(shot.Shooter))
        shot.TrackTarget = action->Target;
    if (const auto* buffs = world.Find<AttackBuffData>(weapon))
        shot.Buffs = *buffs;
}

std::optional<Vec3> HeadOf(const World& world, Entity unit)
{
    const auto* position = world.Find<PositionData>(unit);
    const auto* bones = world.Find<BoneData>(unit);
    return position && bones ? std::optional(position->Value + bones->HeadPos) : std::nullopt;
}

// Tells whether the reload has just ended.
bool AdvanceReload(World& world, Entity weapon, Entity owner, GunData& gun, float deltaTime)
{
    // The exchange makes only the first frame of a reload create a sign. A gun that reloads in no
    // time gets none and is ready within this same call.
    if (!std::exchange(gun.Reloading, true) && gun.ReloadTime > 0) {
        if (const std::optional<Vec3> head = HeadOf(world, owner))
            WeaponSystem::CreateReloading(world.Commands(), owner, weapon, *head);
    }
    gun.CurrentReloadProgress += deltaTime;
    if (gun.CurrentReloadProgress < gun.ReloadTime)
        return false;
    // Progress and flag are cleared together, so the next empty magazine starts a full reload with
    // a new sign.
    gun.CurrentReloadProgress = 0;
    gun.Reloading = false;
    return true;
}

} // namespace

void WeaponSystem::AimGuns(World& world)
{
    const float deltaTime = TimeSystem::DeltaTime();
    world.Query<WeaponData, PositionData, RotationData, const GunData, const HandleData>().ForEachParallel(
        [&](WeaponData& weapon, PositionData& position, RotationData& rotation, const GunData& gun,
            const HandleData& hand) {
            // Neither the shot nor the pose moves on, so a stunned wielder resumes the same shot
            // afterwards.
            if (WeaponPose::IsFrozen(world, weapon))
                return;
            const float recoil = AdvanceShot(weapon, gun, deltaTime);
            // Recoil tips the barrel up: a level gun at 90 degrees stands at 82 at the peak of a
            // kick.
            const float angle = AimAngleOf(world, weapon.Parent) - KickRadians * recoil;
            WeaponPose::Turned(weapon, hand, angle, KickDistance * recoil).ApplyTo(position, rotation);
        });
}

void WeaponSystem::FireGuns(World& world)
{
    auto& particles = world.System<SpriteSheetParticleSystem>().GetCreateParticleNativeQueue();
    world.Query<WeaponData, GunData, const RotationData, const WorldTransform, const Buffer<BulletDetailBuffer>>()
        .ForEachParallel([&](Entity entity, WeaponData& weapon, GunData& gun, const RotationData& rotation,
                             const WorldTransform& transform, const Buffer<BulletDetailBuffer>& bullets) {
            if (weapon.AttackStatus != WeaponAttackStatus::MakeDamage || !world.Has<TeamId>(weapon.Parent))
                return;
            // Leaving `MakeDamage` at once limits it to a single shot per request.
            weapon.AttackStatus = WeaponAttackStatus::Attacked;
            // A shot costs one round, however many bullets its details create.
            --gun.RemainBulletCount;

            Shot shot = ShotFrom(world, weapon, rotation.Value, transform.Position());
            LoadShot(world, shot, entity, gun);
            CreateBullet(world.Commands(), shot, bullets);
            world.Commands().Spawn(AudioData{}, HumanGunShot{});
            particles.Push({.Id = static_cast<SpriteSheetParticleValue>(gun.ParticleId),
                            .Position = ReadOnlySpriteData::MuzzleOffsetArray[weapon.WeaponIndex],
                            .Parent = entity});
        });
}

void WeaponSystem::ReloadGuns(World& world)
{
    const float deltaTime = TimeSystem::DeltaTime();
    world.Query<GunData, const WeaponData>().None<TotalBullet>().ForEachParallel(
        [&](Entity entity, GunData& gun, const WeaponData& weapon) {
            // The count is tested first, because calling `AdvanceReload` on a loaded gun would
            // start a reload.
            if (gun.RemainBulletCount <= 0 && AdvanceReload(world, entity, weapon.Parent, gun, deltaTime))
                gun.RemainBulletCount = gun.MaxMagazineBulletCount;
        });

    // A gun that has been dropped must not ask again, or its owner would drop the next weapon too.
    world.Query<GunData, TotalBullet, const WeaponData>().None<DestroyTag>().ForEachParallel(
        [&](Entity entity, GunData& gun, TotalBullet& supply, const WeaponData& weapon) {
            if (gun.RemainBulletCount > 0)
                return;
            if (supply.Count <= 0) {
                world.Commands().Add<DropWeapon>(weapon.Parent);
            } else if (AdvanceReload(world, entity, weapon.Parent, gun, deltaTime)) {
                // The last magazine may be a partial one: with 10 left and room for 30, the gun
                // gets 10 and the supply falls to 0. Once those are fired, the gun is dropped.
                gun.RemainBulletCount = std::min(supply.Count, gun.MaxMagazineBulletCount);
                supply.Count -= gun.RemainBulletCount;
            }
        });
}

void WeaponSystem::CreateReloading(CommandBuffer& commands, Entity owner, Entity weapon, Vec3 position)
{
    commands.Spawn(Reloading{owner, weapon}, PositionData{position}, RotationData{}, ScaleData{},
                   WorldTransform::At(position), SpriteUv::Of(ReadOnlySpriteData::ReloadingSpriteUvScaleData),
                   SpriteColor{Constant::White}, SpriteMatrix{});
}

void WeaponSystem::SpinReloadSigns(World& world)
{
    const Quat turn = RotationData::FromRadians(SignRadiansPerSecond * TimeSystem::DeltaTime()).Value;
    world.Query<PositionData, RotationData, const Reloading>().ForEachParallel(
        [&](Entity entity, PositionData& position, RotationData& rotation, const Reloading& sign) {
            const std::optional<Vec3> head = HeadOf(world, sign.Parent);
            if (head) {
                // Normalizing keeps rounding errors from building up over many small turns.
                rotation.Value = glm::normalize(rotation.Value) * turn;
                // The picture's origin is 0.2 below its centre, so it is moved round a point 0.5
                // above the head, which makes the sign spin about its centre.
                position.Value = *head + SignCenterFromHead + rotation.Value * SignOriginFromCenter;
            }
            const auto* gun = world.Find<GunData>(sign.Weapon);
            // The sign goes when the reload ends, and also when the gun or the unit's head can no
            // longer be found.
            if (!head || !gun || !gun->Reloading)
                world.Commands().Destroy(entity);
        });
}

} // namespace Gloamrun
