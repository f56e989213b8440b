/*
 * Shows one skill with its level, cooldown and description, and sells its next level. Init stores
 * the skill and UpdateData rewrites the widgets from the level that SkillRules reports, on opening
 * and again after each purchase. Between those, OnUpdate keeps only the price display and the
 * button in step with the player's currency. IsMax, GetCanAfford and RefreshCanAfford dereference
 * SkillConfig, so their callers test it for null first.
 */
#include "meta/team/SkillDetailDialog.h"

#include "config/UpgradeType.h"
#include "config/skills/CharacterSkillDatabase.h"
#include "config/skills/CharacterSkillPara.h"
#include "engine/core/Format.h"
#include "framework/utility/Math.h"
#include "game/CenterControlComponent.h"
#include "meta/base/UpgradeItem.h"
#include "meta/team/SkillRules.h"
#include "online/AnalyticsEvents.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(SkillDetailDialog);

void SkillDetailDialog::Init(const CharacterSkillConfig* skill)
{
    SkillConfig = skill;
    Back->OnClick.Set(this, [this] {
        PlayUISound(AudioEnum::UISound_IronBtn);
        // The callback runs before Dispose, so the listener is told which skill was shown while
        // the dialog still stands.
        OnCallBack(SkillConfig);
        Dispose();
    });
}

void SkillDetailDialog::OnOpen()
{
    FadeIn();
    UpdateData();
}

void SkillDetailDialog::UpdateData()
{
    if (!SkillConfig)
        return;
    const CharacterSkillConfig& skill = *SkillConfig;
    const int level = SkillRules::LevelOf(skill);
    SkillIcon->SetSprite(skill.Icon);
    SkillName->SetText(Localize(skill.Name));
    SkillLevel->SetText(fmt::format("lv.{}", level));
    // A level without an entry leaves the cooldown and the description empty, which also wipes the
    // text of a skill shown earlier.
    const SkillUpgradeConfig* entry = skill.GetUpgradeConfig(level);
    BeforeValueText->SetText(entry ? Format("{0}s", entry->ColdDown) : "");
    if (!skill.Detail.empty() && entry && entry->Para) {
        const auto values = CharacterSkillPara::AppendColor(entry->Para->GetPara());
        SkillDesc->SetText(
            FormatList(Localize(skill.Detail), std::vector<FormatArgument>(values.begin(), values.end())));
    } else {
        SkillDesc->SetText("");
    }
    // A skill at its top has no next level to price, so the button is hidden and the tip takes its
    // place.
    if (!IsMax()) {
        UpgradeButton->OnClick.Set(this, &SkillDetailDialog::Upgrade);
        UpgradeCostText->SetText(Utility::Math::GetDoubleString(SkillRules::GetUpgradeCost(skill)));
        RefreshCanAfford();
    }
    SetShown(UpgradeButton, !IsMax());
    CantUpgradeTip->SetActive(IsMax());
}

void SkillDetailDialog::OnUpdate()
{
    if (SkillConfig && !IsMax())
        RefreshCanAfford();
}

void SkillDetailDialog::RefreshCanAfford()
{
    const bool canAfford = GetCanAfford();
    UpgradeButton->SetInteractable(canAfford);
    ShowUpgradeCost(*UpgradeCostText, *UpgradeCostIcon, SkillConfig->CostCurrencyType, canAfford);
}

bool SkillDetailDialog::IsMax() const
{
    return SkillRules::IsMax(*SkillConfig);
}

bool SkillDetailDialog::GetCanAfford() const
{
    return SkillRules::CanAffordUpgrade(*SkillConfig);
}

void SkillDetailDialog::Upgrade()
{
    PlayUISound(AudioEnum::UISound_UpgradeBtn);
    const CharacterSkillConfig& skill = *SkillConfig;
    // Read before the purchase, because afterwards LevelOf would already give the new level; going
    // from 3 to 4 is reported as bef 3 and af 4.
    const int levelBefore = SkillRules::LevelOf(skill);
    // BuyLevel repeats the ownership, level and price checks, so a click that no longer qualifies
    // ends here without a redraw, a save or an event.
    if (!SkillRules::BuyLevel(skill))
        return;
    UpdateData();
    OnUpgrade();
    CenterControlComponent::SaveGame();
    using enum bufflevelPara;
    Analytics::EventBuffLevelUp({{bufftype, std::string(EnumName(UpgradeType::Skill))},
                                 {buffid, skill.Id},
                                 {buffname, Localize(skill.Name)},
                                 {uptype, "level"},
                                 {bef, levelBefore},
                                 {af, levelBefore + 1}});
}

} // namespace Gloamrun
