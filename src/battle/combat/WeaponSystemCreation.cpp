/*
 * Arms a unit: it looks up the weapon's config, lends its attack values to the wielder, creates
 * the weapon as a posed child entity, links it, and adds the components of its kind. Weapons with
 * attack buffs also refer to a buff creator, an entity holding those buffs, which is made on first
 * use and then shared by weapons of the same config.
 */
#include "battle/combat/WeaponPose.h"
#include "battle/combat/WeaponSystem.h"
#include "battle/core/DamageComponents.h"
#include "battle/core/PlayerStat.h"
#include "config/ConfigComponent.h"
#include "config/Constant.h"
#include "config/units/WeaponDatabase.h"
#include "engine/entities/World.h"
#include "game/Game.h"
#include "render/sprites/SpriteComponents.h"

namespace Gloamrun {
namespace {

void Link(World& world, Entity owner, Entity weapon, bool isSecondary)
{
    auto* weapons = world.Find<LinkWeaponData>(owner);
    // The link is added only if missing, so a second weapon does not wipe out the first.
    if (!weapons)
        weapons = &world.Add<LinkWeaponData>(owner);
    (isSecondary ? weapons->SecondaryWeaponEntity : weapons->WeaponEntity) = weapon;
}

void LendAttack(World& world, Entity owner, const WeaponDataConfig& config)
{
    // The wielder must already have `AttackData`. The weapon's values go into fields of their own,
    // so they can be zeroed when it is dropped.
    AttackData& attack = world.Get<AttackData>(owner);
    attack.WeaponAtk = config.Attack;
    attack.WeaponAttackInterval = config.AttackInterval;
    attack.WeaponAttackDistance = config.AttackDistance;
    // Zombies with guns get the player's bonus on top. Its fraction is cut off, so a bonus of 12.9
    // adds 12.
    if (config.Type == WeaponType::Gun && world.Has<ZombieData>(owner))
        attack.WeaponAtk += static_cast<int>(PlayerStat(StatType::ZombieLongRangeDamage));
}

void MakeGun(World& world, Entity weapon, const WeaponDataConfig& config, int totalBullets)
{
    world.Add(weapon, GunData(config.AttackInterval, config.BulletSpeed, config.MaxMagazineBulletCount,
                              config.ReloadTime, config.AttackRepulseForce, config.OpenFireParticle.ParticleType,
                              config.OpenFireParticle.GetParticleId()));
    auto& bullets = world.Add<Buffer<BulletDetailBuffer>>(weapon);
    for (const BulletDetailDataConfig& detail : config.BulletDataConfig.Detail) {
        bullets.push_back({.Offset = detail.Offset,
                           .Angle = detail.Angle,
                           .IsTrack = detail.IsTrack,
                           .NeedFindNewTarget = detail.NeedFindNewTarget,
                           .MaxPenetrateCount = detail.MaxPenetrateCount,
                           .MaxDistance = static_cast<float>(detail.MaxDistance)});
    }
    // It is the lack of `TotalBullet` that makes a gun's supply endless, as `ReloadGuns` handles
    // the two cases in separate queries. A count of 0 still allows the first magazine.
    if (totalBullets != WeaponSystem::UnlimitedBullets)
        world.Add(weapon, TotalBullet{totalBullets});
}

} // namespace

Entity WeaponSystem::CreateWeapon(World& world, Entity owner, int weaponId, Vec3 handlePosition, int totalBullets,
                                  bool isSecondary)
{
    // Both lookups check the id and come before the first write, so a throw leaves the unit as it
    // was.
    const WeaponDataConfig& config = Game::Config->Get<WeaponDatabase>()->Configs.at(weaponId);
    const SpriteUvScaleData& sprite = ReadOnlySpriteData::WeaponSpriteUvScaleDataArray.at(weaponId);
    if (!isSecondary)
        LendAttack(world, owner, config);

    // It is posed now, because a level is on show for a while before this system is switched on.
    const WeaponData data{.Parent = owner, .WeaponIndex = weaponId, .Type = config.Type};
    const HandleData hand{handlePosition};
    const WeaponPose pose = WeaponPose::AtRest(data, hand);
    const Entity weapon = world.Create(data, hand, ParentData{owner}, PositionData{pose.Position},
                                       RotationData{pose.Rotation}, ScaleData{}, WorldTransform{}, UvData{sprite.Uvs},
                                       SpriteUv::Of(sprite), SpriteColor{Constant::White}, SpriteMatrix{});
    Link(world, owner, weapon, isSecondary);

    switch (config.Type) {
    case WeaponType::Machete:
        world.Add<MacheteData>(weapon);
        break;
    case WeaponType::Spear:
        world.Add<SpearData>(weapon);
        break;
    case WeaponType::Gun:
        MakeGun(world, weapon, config, totalBullets);
        break;
    }
    // Only a weapon with hit points gets a damage buffer, and so can receive hits of its own.
    if (config.Hp > 0) {
        world.Add(weapon, HPData{Value(static_cast<float>(config.Hp))});
        world.Add<Buffer<DamageEvent>>(weapon);
    }
    if (!config.AttackBuffVariableBases.empty())
        world.Add(weapon, AttackBuffData{world.System<WeaponSystem>().BuffCreatorOf(world, config)});
    return weapon;
}

Entity WeaponSystem::BuffCreatorOf(World& world, const WeaponDataConfig& config)
{
    // The reference points into the map, so the assignment below stores the new creator. The key
    // is the config's address, so configs must stay where they are while the map is in use.
    Entity& creator = m_AttackBuffEntities[&config];
    // This covers both a first use, where the map has just made a null entry, and a creator that
    // has since been destroyed.
    if (!world.Exists(creator)) {
        creator = world.Create<BuffCreator, Buffer<ActingOnEntityBuffer>>();
        // The creator now carries the same buff components as an affected unit would, and
        // `BuffCreator` is what the buff systems use to tell them apart.
        for (const auto& buff : config.AttackBuffVariableBases)
            buff->AddComponent(world, creator);
    }
    return creator;
}

} // namespace Gloamrun
