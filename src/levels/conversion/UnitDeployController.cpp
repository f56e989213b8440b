/*
 * Spawns configured units and gives them rewards and weapons. The spawn and arming functions look
 * the id up in its database first, so an unknown one is logged before any unit or weapon is made.
 */
#include "levels/conversion/UnitDeployController.h"

#include "battle/core/BattleWorld.h"
#include "battle/core/UnitComponents.h"
#include "battle/core/UnitFactory.h"
#include "config/ConfigComponent.h"
#include "config/units/UnitDatabase.h"
#include "config/units/WeaponDatabase.h"
#include "framework/core/Log.h"
#include "game/Game.h"

namespace Gloamrun {

void DestroyRewards::AddRewardsTo(Entity unit) const
{
    // An empty list adds no buffer, so a unit has one only if there is something in it.
    if (!DestroyRewardDataList.empty())
        BattleWorld().Add<Buffer<DestroyRewardData>>(unit) = DestroyRewardDataList;
    if (!DestroyRewardItemList.empty())
        BattleWorld().Add<Buffer<DestroyRewardItem>>(unit) = DestroyRewardItemList;
}

std::vector<Entity> UnitDeployConfig::Spawn(std::span<const Vec3> points) const
{
    if (!Game::Config->Get<UnitDatabase>()->FindUnit(Id)) {
        Log::Error("There is no unit {}", Id);
        return {};
    }
    std::vector<Entity> units = UnitFactory::SpawnUnitEntities(TeamId, Id, points);
    for (const Entity unit : units)
        AddRewardsTo(unit);
    return units;
}

bool ArmUnit(Entity unit, int weaponId)
{
    if (!Game::Config->Get<WeaponDatabase>()->FindWeapon(weaponId)) {
        Log::Error("There is no weapon {}", weaponId);
        return false;
    }
    // The weapon goes to the left hand's position from `BoneData`, so the unit must already have
    // that component.
    UnitFactory::EquipWeapon(unit, weaponId, BattleWorld().Get<BoneData>(unit).LeftHandPos);
    return true;
}

} // namespace Gloamrun
