/*
 * Shows one building with its level and lets the player spend a permit to raise it. A click on the
 * button opens a dialog, whose confirm entry runs Upgrade. Refresh stores the level in m_Level,
 * and Upgrade compares the building's upgrade steps with that stored value.
 */
#include "ui/items/SelectUpgradeMotherBaseBuildingProfileItem.h"

#include "config/Constant.h"
#include "config/base/MotherBaseBuildingDatabase.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"
#include "ui/dialogs/TipDialog.h"

namespace Gloamrun {

REGISTER_TYPES(SelectUpgradeMotherBaseBuildingProfileItem);

using ProfileItem = SelectUpgradeMotherBaseBuildingProfileItem;

void ProfileItem::Refresh()
{
    const auto [type, building] = Value;
    // Null when the player has no entry for this type: the level then counts as 0, its label is
    // empty and the button cannot be pressed.
    const int* level = UserData::Instance().MotherBaseBuildingLevelDic.Find(type);
    m_Level = level ? *level : 0;
    Icon->SetSprite(building->BuildTexture);
    Name->SetText(Localize(building->Name));
    Level->SetText(level ? fmt::format("Lv.{}", *level) : "");

    Button& button = Object().Require<Button>();
    button.SetInteractable(level != nullptr);
    button.OnClick.Set(this, &ProfileItem::AskToUpgrade);
}

void ProfileItem::AskToUpgrade()
{
    TipDialog::Show(
        TipType::Tip,
        Localize("[SelectUpgradeMotherBaseBuildingProfileItem.EnsureContent]", Localize(Value.second->Name)),
        {{Localize("[SelectUpgradeMotherBaseBuildingProfileItem.Confirm]"), {this, &ProfileItem::Upgrade}},
         {Localize("[SelectUpgradeMotherBaseBuildingProfileItem.Cancel]")}});
}

void ProfileItem::Upgrade()
{
    const auto [type, building] = Value;
    // At level 3 a step to level 4 counts, a step to level 3 does not. This is tested first below,
    // so no permit is spent on a building without a higher step.
    const auto isHigher = [this](const MotherBaseBuildingUpgradeConfig& step) { return step.Level > m_Level; };
    UserData& player = UserData::Instance();
    // `UseItem` alone would also succeed on a stack that is used up.
    if (std::ranges::any_of(building->UpgradeConfigs, isHigher) && player.HasItem(Constant::BuildingUpgradeApplyId) &&
        player.UseItem(Constant::BuildingUpgradeApplyId, 1))
        player.UpgradeBuilding(type);
    OnConfirm();
}

} // namespace Gloamrun
