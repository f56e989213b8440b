/*
 * Spawns a shooter where the object stands and fires by adding `UseWeapon` to the weapon linked to
 * it. GenerateShooter has to come first, since both ways of firing need an existing Shooter. Shoot
 * merely starts a timer, which OnUpdate runs down while it paces the shots.
 */
#include "levels/conversion/ShootingRange.h"

#include "battle/combat/WeaponComponents.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/UnitComponents.h"
#include "battle/core/UnitFactory.h"
#include "engine/core/Time.h"
#include "engine/scene/Binding.h"
#include "levels/conversion/DeployUnit.h"

namespace Gloamrun {

REGISTER_TYPES(ShootingRange);

void ShootingRange::GenerateShooter()
{
    IsShoot = false;
    // The weapon goes first, because Weapon() finds it through the shooter's link.
    BattleWorld().Destroy(Weapon());
    BattleWorld().Destroy(Shooter);
    Shooter = UnitFactory::SpawnUnitEntity(Constant::HumanTeamId, UnitId, Object().Position());
    if (WeaponId != DeployUnit::NoWeapon)
        ArmUnit(Shooter, WeaponId);
}

void ShootingRange::ShootOnce() const
{
    World& world = BattleWorld();
    if (!world.Exists(Shooter))
        return;
    world.Destroy(Weapon());
    world.Remove<LinkWeaponData>(Shooter);
    if (!ArmUnit(Shooter, WeaponId))
        return;
    // The weapon gets its place in the world.
    world.Update();
    if (world.Exists(Weapon()))
        world.Add<UseWeapon>(Weapon());
}

void ShootingRange::Shoot(float time)
{
    ShootTime = Value(time);
    IsShoot = true;
}

void ShootingRange::OnUpdate()
{
    if (!IsShoot)
        return;
    const float deltaTime = Time::Delta();
    ShootTime.CurrentValue -= deltaTime;
    // The step that takes the time below zero still goes on to the attack code, so it can fire one
    // last shot.
    IsShoot = ShootTime.CurrentValue >= 0;

    World& world = BattleWorld();
    auto* attack = world.Find<AttackData>(Shooter);
    if (!attack)
        return;
    attack->CurrentAttackTime += deltaTime;
    // The interval must be exceeded, and the surplus is dropped: with an interval of 0.5 and steps
    // of 0.3, a shot comes at 0.6 and counting restarts from 0.
    if (attack->CurrentAttackTime <= attack->AttackInterval())
        return;
    attack->CurrentAttackTime = 0;
    if (const auto* gun = world.Find<GunData>(Weapon()); gun && gun->RemainBulletCount > 0)
        world.Add<UseWeapon>(Weapon());
}

Entity ShootingRange::Weapon() const
{
    const auto* link = BattleWorld().Find<LinkWeaponData>(Shooter);
    return link ? link->WeaponEntity : Entity{};
}

} // namespace Gloamrun
