/*
 * Looks items up, numbers new ones and carries out the use of the two kinds that do something when
 * used.
 */
#include "config/store/ItemDatabase.h"

#include "config/GoalReward.h"
#include "config/Lookup.h"
#include "meta/base/warehouse/SelectUpgradeBuildingDialog.h"

namespace Gloamrun {

void ExpBottleItemConfig::OnUse(std::optional<int> zombieId, Callback<>) const
{
    // Without a zombie kind to receive the experience, nothing is granted.
    if (zombieId)
        GoalReward::GetGoalReward(*zombieId, Exp).Grant();
}

void BuildingUpgradeItemConfig::OnUse(std::optional<int>, Callback<> onUse) const
{
    // The callback is captured by copy, because it runs when the dialog is disposed of, after this
    // call may have returned.
    const auto opened = [onUse](SelectUpgradeBuildingDialog& dialog) { dialog.OnDisposeCallback.Add(onUse); };
    Dialog::OpenDialog<SelectUpgradeBuildingDialog>({Forever, opened});
}

std::string ItemConfig::GetLabel() const
{
    return std::to_string(Id) + Name;
}

const ItemConfig* ItemDatabase::FindItemConfig(int id) const
{
    return FindBy(ItemConfigs, &ItemConfig::Id, id);
}

void ItemDatabase::OnItemConfigsChanged()
{
    // Only the last entry is looked at. With ids 3, 7 and 0 the new one becomes 8.
    if (ItemConfigs.empty() || ItemConfigs.back()->Id != 0)
        return;
    // The new entry's 0 counts too, so the id is at least 1.
    ItemConfigs.back()->Id = std::ranges::max(ItemConfigs, {}, &ItemConfig::Id)->Id + 1;
}

ItemList ItemDatabase::GetItemList() const
{
    ItemList items;
    for (const auto& item : ItemConfigs)
        items.emplace_back(item->Name, item->Id);
    return items;
}

} // namespace Gloamrun
