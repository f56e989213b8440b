#pragma once

#include "config/CurrencyType.h"
#include "ui/core/UIObject.h"

#include <limits>

namespace Gloamrun {

struct UpgradeEffectConfig;

// The price of an upgrade, whose colours and icon say whether the player can pay it. The currency is one of Energy,
// Blood, Brain and Money.
void ShowUpgradeCost(Label& text, Image& icon, CurrencyType currency, bool canAfford);

// The row that shows an upgrade line and buys its next level, in a building's window or in the store.
class UpgradeItem : public UIObject<const UpgradeEffectConfig*> {
public:
    Handle<Image> Icon;
    Handle<Label> Title;
    Handle<Label> Desc;
    Handle<Label> BeforeValueText;
    Handle<Image> Arrow;
    Handle<Label> AfterValueText;
    Handle<Button> UpgradeButton;
    Handle<Label> UpgradeCostText;
    Handle<Image> UpgradeCostIcon;
    // Covers the buy button while the line is at its cap.
    Handle<Button> CantUpgradeTipButton;
    Handle<SceneObject> UnLockMask;
    FIELDS(Icon, Title, Desc, BeforeValueText, Arrow, AfterValueText, UpgradeButton, UpgradeCostText, UpgradeCostIcon,
           CantUpgradeTipButton, UnLockMask)

    // The cap, which the window sets before it fills the row.
    int MaxLimitUpgradeLevel = std::numeric_limits<int>::max();
    // After every purchase.
    Signal<> OnUpgrade;

    void Refresh() override;
    bool IsMax() const;
    bool IsLimit() const;
    bool GetCanAfford() const;
    void RefreshCanAfford();
    // Covers the row with a note of the building level that opens it.
    void SetIsNeedMask(bool isNeed, int level);

private:
    void OnUpdate() override;
    int Level() const;
    void ShowValues();
    void Buy();

    std::optional<bool> m_ShownCanAfford;
};

} // namespace Gloamrun
