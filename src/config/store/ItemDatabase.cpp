#include "config/store/ItemDatabase.h"

#include "config/GoalReward.h"
#include "config/Lookup.h"
#include "meta/base/warehouse/SelectUpgradeBuildingDialog.h"

namespace Gloamrun {

void ExpBottleItemConfig::OnUse(std::optional<int> zombieId, Callback<>) const
{
    if (zombieId)
        GoalReward::GetGoalReward(*zombieId, Exp).Grant();
}

void BuildingUpgradeItemConfig::OnUse(std::optional<int>, Callback<> onUse) const
{
    const auto opened = [onUse](SelectUpgradeBuildingDialog& dialog) { dialog.OnDisposeCallback.Add(onUse); };
    Dialog::OpenDialog<SelectUpgradeBuildingDialog>({Forever, opened});
}

const ItemConfig* ItemDatabase::FindItemConfig(int id) const
{
    return FindBy(ItemConfigs, &ItemConfig::Id, id);
}

} // namespace Gloamrun
