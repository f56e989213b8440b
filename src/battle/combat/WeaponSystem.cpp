/*
 * Runs the weapons' frame: it takes in the requests to strike, clears away weapons without a
 * wielder, lets each kind move and hit, and then reloads and drops. Requests come as tag
 * components and are removed once handled, while the progress of a strike lives in `WeaponData`.
 */
#include "battle/combat/WeaponSystem.h"

#include "battle/core/DeathComponents.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"

namespace Gloamrun {
namespace {

void StartStrikes(World& world)
{
    world.Query<WeaponData>().All<UseWeapon>().ForEachParallel([&world](Entity entity, WeaponData& weapon) {
        weapon.AttackStatus = WeaponAttackStatus::StartAttack;
        world.Commands().Remove<UseWeapon>(entity);
    });
}

void DestroyOwnerless(World& world)
{
    world.Query<const WeaponData>().ForEachParallel([&world](Entity entity, const WeaponData& weapon) {
        // A wielder without a position counts as gone, and its weapon goes with it.
        if (!world.Has<PositionData>(weapon.Parent))
            world.Commands().Destroy(entity);
    });
}

void DropWeapons(World& world)
{
    CommandBuffer& commands = world.Commands();
    world.Query<AttackData, const LinkWeaponData>().All<DropWeapon>().ForEachParallel(
        [&](Entity owner, AttackData& attack, const LinkWeaponData& weapons) {
            // Takes back what the primary weapon lent to the wielder when it was created.
            attack.WeaponAttackDistance = 0;
            attack.WeaponAttackInterval = 0;
            attack.WeaponAtk = 0;
            commands.Remove<DropWeapon, LinkWeaponData>(owner);
            // Its pose was relative to the owner. Without one it spends its last frame where it is.
            commands.Remove<ParentData, PositionData, RotationData, ScaleData>(weapons.WeaponEntity);
            commands.Add<DestroyTag>(weapons.WeaponEntity);
        });
}

} // namespace

void WeaponSystem::Update(World& world)
{
    // The order matters for guns: aiming sets `MakeDamage`, firing spends it in the same frame,
    // and reloading then sees the magazine as the shot left it.
    StartStrikes(world);
    DestroyOwnerless(world);
    SwingMachetes(world);
    ThrustSpears(world);
    AimGuns(world);
    StrikeInMelee(world);
    FireGuns(world);
    SteerHomingBullets(world);
    ReloadGuns(world);
    SpinReloadSigns(world);
    DropWeapons(world);
}

} // namespace Gloamrun
