#pragma once

#include "config/ConfigRecord.h"
#include "config/EffectDeployConfig.h"
#include "config/WeaponType.h"
#include "config/units/UnitLogicVariable.h"

namespace Gloamrun {

// One of the bullets that a shot fires.
struct BulletDetailDataConfig {
    // From the muzzle, turned with the weapon.
    Vec2 Offset{};
    // Degrees off the aim.
    float Angle = 0;
    bool IsTrack = false;
    bool NeedFindNewTarget = false;
    int MaxPenetrateCount = 1;
    // -1 for no limit.
    int MaxDistance = -1;
    FIELDS(Offset, Angle, IsTrack, NeedFindNewTarget, MaxPenetrateCount, MaxDistance)
};

struct BulletDataConfig {
    std::vector<BulletDetailDataConfig> Detail;
    FIELDS(Detail)
};

struct WeaponDataConfig {
    Asset<Engine::Sprite> Sprite;
    Asset<Engine::Sprite> BulletSprite;
    int Id = 0;
    std::string Name;
    std::string Desc;
    bool AddToPictorialBook = false;
    int Attack = 0;
    float AttackInterval = 0;
    float AttackDistance = 0;
    // Above 0 the weapon can be broken.
    int Hp = 0;
    Vec3 HandleOffset{};
    WeaponType Type{};
    float BulletSpeed = 0;
    int MaxMagazineBulletCount = 0;
    float ReloadTime = 0;
    float AttackRepulseForce = 0;
    EffectDeployConfig OpenFireParticle;
    Vec2 MuzzlePivot{};
    Vec3 MuzzleOffset{};
    Gloamrun::BulletDataConfig BulletDataConfig;
    // What every hit hands to its victim.
    std::vector<std::shared_ptr<BuffVariableBase>> AttackBuffVariableBases;
    FIELDS(Sprite, BulletSprite, Id, Name, Desc, AddToPictorialBook, Attack, AttackInterval, AttackDistance, Hp,
           HandleOffset, Type, BulletSpeed, MaxMagazineBulletCount, ReloadTime, AttackRepulseForce, OpenFireParticle,
           MuzzlePivot, MuzzleOffset, BulletDataConfig, AttackBuffVariableBases)
};

// One choice of a weapon library.
struct WeaponDetail {
    // -1 for bare fists.
    int Id = 0;
    int Weight = 0;
    // How many units of one deployment may get it.
    int Limit = 0;
    FIELDS(Id, Weight, Limit)
};

struct WeaponDatabase : Record {
    // A weapon's id is its position.
    std::vector<WeaponDataConfig> Configs;
    // Named sets of choices from which maps arm their humans.
    OrderedMap<std::string, std::vector<WeaponDetail>> WeaponLibrary;
    FIELDS(Configs, WeaponLibrary)

    const WeaponDataConfig* FindWeapon(int id) const
    {
        return id >= 0 && id < std::ssize(Configs) ? &Configs[id] : nullptr;
    }
};

} // namespace Gloamrun
