#pragma once

#include "config/WeaponType.h"
#include "engine/data/Record.h"
#include "engine/entities/Entity.h"
#include "game/Gloamrun.h"
#include "render/particles/DOTSParticleType.h"

namespace Gloamrun {

// On a unit: its weapons, either of which may be null.
struct LinkWeaponData {
    Entity WeaponEntity;
    Entity SecondaryWeaponEntity;

    void Relink(const EntityCopies& copies)
    {
        WeaponEntity = copies.Of(WeaponEntity);
        SecondaryWeaponEntity = copies.Of(SecondaryWeaponEntity);
    }
};

// On a unit: asks it to give up its primary weapon.
struct DropWeapon {};

// On a weapon: asks for a strike or a shot.
struct UseWeapon {};

enum class WeaponAttackStatus { Waiting, StartAttack, MakeDamage, Attacked };

struct WeaponData {
    Entity Parent; // The wielder.
    int WeaponIndex = 0;
    WeaponType Type{};
    WeaponAttackStatus AttackStatus{};
    float AttackProgress = 0; // Samples of a melee animation, or seconds for a gun.

    void Relink(const EntityCopies& copies) { Parent = copies.Of(Parent); }
};

// Where the wielder holds the weapon, in the wielder's space.
struct HandleData {
    Vec3 Pos{};
};

struct MacheteData {};
struct SpearData {};

struct GunData {
    float MaxAttackAnimTime = 0;
    float BulletSpeed = 0;
    int MaxMagazineBulletCount = 0;
    int RemainBulletCount = 0;
    float ReloadTime = 0;
    float CurrentReloadProgress = 0;
    bool Reloading = false;
    float AttackRepulseForce = 0;
    DOTSParticleType DotsParticleType{};
    int ParticleId = 0; // The muzzle flash.

    GunData() = default;
    GunData(float attackInterval, float bulletSpeed, int maxMagazineBulletCount, float reloadTime,
            float attackRepulseForce, DOTSParticleType dotsParticleType, int particleId)
        : MaxAttackAnimTime(attackInterval / 2),
          BulletSpeed(bulletSpeed),
          MaxMagazineBulletCount(maxMagazineBulletCount),
          RemainBulletCount(maxMagazineBulletCount),
          ReloadTime(reloadTime),
          AttackRepulseForce(attackRepulseForce),
          DotsParticleType(dotsParticleType),
          ParticleId(particleId)
    {
    }
};

// The bullets outside the magazine. A gun without this never runs out.
struct TotalBullet {
    int Count = 0;
};

// On a gun: one bullet of each shot.
struct BulletDetailBuffer {
    static constexpr bool IsBufferElement = true;

    Vec2 Offset{};
    float Angle = 0; // Degrees.
    bool IsTrack = false;
    bool NeedFindNewTarget = false;
    int MaxPenetrateCount = 0;
    float MaxDistance = 0;

    FIELDS(Offset, Angle, IsTrack, NeedFindNewTarget, MaxPenetrateCount, MaxDistance)
};

// On a weapon and its bullets: the buff creator of the weapon's kind, or null.
struct AttackBuffData {
    Entity BuffEntity;
};

// The sign over a unit that is reloading.
struct Reloading {
    Entity Parent;
    Entity Weapon;
};

} // namespace Gloamrun
