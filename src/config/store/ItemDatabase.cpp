#include "config/store/ItemDatabase.h"

#include "config/GoalReward.h"
#include "config/Lookup.h"

namespace Gloamrun {

void ExpBottleItemConfig::OnUse(std::optional<int> zombieId, Callback<>) const
{
    if (zombieId)
        GoalReward::GetGoalReward(*zombieId, Exp).Grant();
}

void BuildingUpgradeItemConfig::OnUse(std::optional<int>, Callback<> /*onUse*/) const
{
    // TODO(wire): open SelectUpgradeBuildingDialog and call onUse when it closes.
}

const ItemConfig* ItemDatabase::FindItemConfig(int id) const
{
    return FindBy(ItemConfigs, &ItemConfig::Id, id);
}

} // namespace Gloamrun
