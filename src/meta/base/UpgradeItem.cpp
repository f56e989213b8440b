/*
 * Fills the row of one upgrade line with its level, values and price, and buys the next level on a
 * tap. The level is read from UserData each time it is needed, so the row keeps no copy that could
 * go stale. Refresh redraws the whole row, while OnUpdate only checks whether the price can be
 * paid. A purchase redraws the row, raises OnUpgrade, saves the game and reports the event, in
 * that order. A lock mask has to be set after Refresh, which takes it off.
 */
#include "meta/base/UpgradeItem.h"

#include "config/ConfigComponent.h"
#include "config/UpgradeDatabase.h"
#include "config/VariableDatabase.h"
#include "engine/core/Format.h"
#include "framework/utility/Math.h"
#include "game/CenterControlComponent.h"
#include "meta/base/BuildingRules.h"
#include "online/AnalyticsEvents.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"
#include "ui/dialogs/TipDialog.h"

namespace Gloamrun {

REGISTER_TYPES(UpgradeItem);

namespace {

struct CostLook {
    Color Text;
    Color Shadow;
    const char* IconSuffix;
    const char* Button;
};

constexpr CostLook Affordable{Color::FromBytes(66, 79, 81), Color::FromBytes(43, 54, 52), "Normal", "Ui/button_gold"};
constexpr CostLook TooDear{Color::FromBytes(43, 46, 51), Color::FromBytes(29, 32, 32), "Disable", "Ui/button_disabled"};

// The prefix is joined with the suffix of a CostLook, as in "Icons/icon_blood_Disable" for a Blood
// price that can't be paid. A currency outside these four throws.
const char* GetIconPrefix(CurrencyType currency)
{
    switch (currency) {
    case CurrencyType::Energy:
        return "icon_energy_";
    case CurrencyType::Blood:
        return "icon_blood_";
    case CurrencyType::Brain:
        return "icon_brain_";
    case CurrencyType::Money:
        return "icon_money_";
    default:
        throw std::out_of_range("CostCurrencyType");
    }
}

void ReportLevelUp(const UpgradeEffectConfig& line, int levelBefore)
{
    using enum bufflevelPara;
    Analytics::EventBuffLevelUp({{bufftype, std::string(EnumName(line.UpgradeType))},
                                 {buffid, line.Id},
                                 {buffname, Localize(line.Label)},
                                 {uptype, "level"},
                                 {bef, levelBefore},
                                 {af, levelBefore + 1}});
}

void ExplainCap()
{
    TipDialog::Show(TipType::Tip, Localize("[UpgradeItem.8a8962139f797d04772cefec1521262d]"));
}

} // namespace

int UpgradeItem::Level() const
{
    return UserData::Instance().GetUpgradeLevel(Value->Id);
}

bool UpgradeItem::IsMax() const
{
    return Level() >= Value->MaxLevel;
}

bool UpgradeItem::IsLimit() const
{
    return Level() >= MaxLimitUpgradeLevel;
}

bool UpgradeItem::GetCanAfford() const
{
    return BuildingRules::CanAffordUpgrade(*Value);
}

void UpgradeItem::Refresh()
{
    Icon->SetSprite(Value->Icon);
    Title->SetText(Format("<size=32>Lv.{0}</size> {1}", Level(), Localize(Value->Title)));
    Desc->SetText(Localize(Value->Label));
    ShowValues();

    SetShown(UpgradeButton, !IsMax());
    BindButton(UpgradeButton, AudioEnum::UISound_UpgradeBtn, {this, &UpgradeItem::Buy});
    UpgradeCostText->SetText(Utility::Math::GetDoubleString(BuildingRules::GetUpgradeCost(*Value)));
    // Forgets the last answer, so that RefreshCanAfford repaints even if the answer is the same.
    // Without this, a row refilled with another line could keep the old line's currency icon.
    m_ShownCanAfford.reset();
    RefreshCanAfford();

    // With a MaxLevel of 10 and a cap of 5, the tip shows from level 5 to 9. At 10 both it and the
    // buy button are hidden.
    SetShown(CantUpgradeTipButton, IsLimit() && !IsMax());
    CantUpgradeTipButton->OnClick.Set(this, ExplainCap);
    SetIsNeedMask(false, 0);
}

void UpgradeItem::ShowValues()
{
    const float value = UserData::Instance().GetStatValue(Value->StatType);
    const float statDefault = Game::Config->Get<VariableDatabase>()->DefaultStatValue.GetOr(Value->StatType);
    BeforeValueText->SetText(Value->GetValueText(value));
    AfterValueText->SetText(Value->GetValueText(Value->GetNextLevelValue(value, statDefault, Level())));
    SetShown(Arrow, !IsMax());
    SetShown(AfterValueText, !IsMax());
}

void UpgradeItem::OnUpdate()
{
    if (Value)
        RefreshCanAfford();
}

void UpgradeItem::RefreshCanAfford()
{
    const bool canAfford = GetCanAfford();
    // An empty optional equals neither true nor false, so the first call after a reset goes on.
    // Later calls stop here until the answer changes, which keeps sprites from being loaded every
    // frame.
    if (std::exchange(m_ShownCanAfford, canAfford) == canAfford)
        return;
    UpgradeButton->SetInteractable(canAfford);
    UpgradeButton->Object().Require<Image>().LoadSprite((canAfford ? Affordable : TooDear).Button);
    ShowUpgradeCost(*UpgradeCostText, *UpgradeCostIcon, Value->CostCurrencyType, canAfford);
}

void ShowUpgradeCost(Label& text, Image& icon, CurrencyType currency, bool canAfford)
{
    const CostLook& look = canAfford ? Affordable : TooDear;
    text.SetColor(look.Text);
    text.SetShadowColor(look.Shadow);
    icon.LoadSprite(fmt::format("Icons/{}{}", GetIconPrefix(currency), look.IconSuffix));
}

void UpgradeItem::SetIsNeedMask(bool isNeed, int level)
{
    UnLockMask->SetActive(isNeed);
    if (!isNeed)
        return;
    // Taking the mask off doesn't bring these buttons back; Refresh does, as it decides on them
    // before it clears the mask.
    SetShown(CantUpgradeTipButton, false);
    SetShown(UpgradeButton, false);
    UnLockMask->At("Content").Require<Label>().SetText(
        Localize("[UpgradeItem.5e979c483587c4d135e3494c23d4585f]", level));
}

void UpgradeItem::Buy()
{
    const UpgradeEffectConfig& line = *Value;
    // Kept for the report, since Level() reads the player's data anew after the purchase. A 4 here
    // is reported as 4 before and 5 after.
    const int levelBefore = Level();
    if (IsMax() || IsLimit() || !BuildingRules::BuyUpgrade(line))
        return;
    Refresh();
    OnUpgrade();
    CenterControlComponent::SaveGame();
    ReportLevelUp(line, levelBefore);
}

} // namespace Gloamrun
