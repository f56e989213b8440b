#pragma once

#include "battle/core/DestroyRewards.h"
#include "config/Constant.h"
#include "config/UnitType.h"
#include "engine/entities/Entity.h"

#include <span>
#include <string>
#include <vector>

namespace Gloamrun {

// What each of some units leaves to the player.
struct DestroyRewards {
    std::vector<DestroyRewardData> DestroyRewardDataList;
    std::vector<DestroyRewardItem> DestroyRewardItemList;
    FIELDS(DestroyRewardDataList, DestroyRewardItemList)

    void AddRewardsTo(Entity unit) const;
};

// A number of units of one kind.
struct UnitDeployConfig : DestroyRewards {
    Gloamrun::UnitType UnitType = UnitType::Human;
    int TeamId = Constant::HumanTeamId;
    int Id = 0;
    int Number = 0;
    FIELDS_AFTER(DestroyRewards, UnitType, TeamId, Id, Number)

    // One unit at each point, with its rewards. An unknown kind is logged and gives none.
    std::vector<Entity> Spawn(std::span<const Vec3> points) const;
};

// Groups of units, and the library of `WeaponDatabase` that arms them.
struct UnitDeployController {
    std::vector<UnitDeployConfig> UnitDeployConfigs;
    std::string WeaponLibrary;
    FIELDS(UnitDeployConfigs, WeaponLibrary)
};

// One wave of a spawner.
struct UnitCombinationWare {
    UnitDeployController UnitDeploy;
    // A random spawner draws only waves whose limit is above 0, and never counts it down.
    int MaxLimit = 0;
    int Weight = 0;
    FIELDS(UnitDeploy, MaxLimit, Weight)
};

// Puts a weapon that never runs out into the unit's hand. An unknown weapon is logged and gives false.
bool ArmUnit(Entity unit, int weaponId);

} // namespace Gloamrun
