/*
 * Draws the upgrade row of an owned skill and carries out its two equip toggles. Refresh reads the
 * level from SkillRules and the equipped skills from UserData, and connects the toggles only after
 * setting them. A toggle writes to EquipCharacterSkill and then has the HUD redraw its skill
 * buttons. Buying a level is left to the details dialog, whose OnUpgrade is passed on as the row's
 * own.
 */
#include "meta/team/CharacterSkillUpgradeItem.h"

#include "config/skills/CharacterSkillDatabase.h"
#include "engine/core/Format.h"
#include "engine/widgets/Toggle.h"
#include "meta/team/SkillDetailDialog.h"
#include "meta/team/SkillRules.h"
#include "player/UserData.h"
#include "ui/core/Dialog.h"
#include "ui/core/Screens.h"
#include "ui/hud/Main.h"

namespace Gloamrun {

REGISTER_TYPES(CharacterSkillUpgradeItem);

namespace {

// Gives an empty text when the level has no entry.
std::string Wait(const SkillUpgradeConfig* entry)
{
    return entry ? Format("{0}s", entry->ColdDown) : "";
}

} // namespace

void CharacterSkillUpgradeItem::Refresh()
{
    const CharacterSkillConfig& skill = *Value;
    const int level = SkillRules::LevelOf(skill);
    Icon->SetSprite(skill.Icon);
    Title->SetText(Format("<size=32>Lv.{0}</size> {1}", level, Localize(skill.Name)));
    Desc->SetText(skill.GetUpgradeDesc(level));

    const EquipCharacterSkill& equipped = UserData::Instance().EquipCharacterSkill;
    for (const bool isSlotA : {true, false}) {
        Toggle& toggle = SlotToggle(isSlotA ? "A" : "B");
        // Handlers come off, the state is set silently and the handler goes back on. Drawing the
        // row thus doesn't equip anything, and repeated refreshes don't pile up handlers.
        toggle.OnChanged.Clear();
        toggle.SetOnSilently(isSlotA ? equipped.SkillA == skill.Id : equipped.SkillB == skill.Id);
        toggle.OnChanged.Add(this, [this, isSlotA](bool isOn) { OnSlotToggle(isSlotA, isOn); });
    }

    BeforeValueText->SetText(Wait(skill.GetUpgradeConfig(level)));
    // Past the last level there is no entry, and the old text stays in the label, which is hidden
    // below at the maximum.
    if (const SkillUpgradeConfig* next = skill.GetUpgradeConfig(level + 1))
        AfterValueText->SetText(Wait(next));
    SetShown(Arrow, !IsMax());
    SetShown(AfterValueText, !IsMax());
    OpenSkillDetailDialogDialogBtn->OnClick.Set(this, &CharacterSkillUpgradeItem::OpenDetails);
    SetIsNeedMask(false, 0);
}

Toggle& CharacterSkillUpgradeItem::SlotToggle(std::string_view slotName) const
{
    return EquipSkill->At(slotName).Require<Toggle>();
}

// Putting a skill on a button takes it off the other one, whose toggle says so through this same rule.
void CharacterSkillUpgradeItem::OnSlotToggle(bool isSlotA, bool isOn)
{
    EquipCharacterSkill& equipped = UserData::Instance().EquipCharacterSkill;
    // Switching off writes -1 to the button's slot, meaning no skill.
    if (isOn) {
        if (isSlotA)
            equipped.SetSkillA(Value->Id);
        else
            equipped.SetSkillB(Value->Id);
        PlayUISound(AudioEnum::UISound_ClickMapPoint);
    } else {
        (isSlotA ? equipped.SkillA : equipped.SkillB) = -1;
    }
    Game::MainHUD()->RefreshSkill();
}

void CharacterSkillUpgradeItem::OpenDetails()
{
    const auto opened = [this](SkillDetailDialog& dialog) {
        // The dialog outlives this call, so both callbacks are tied to the row.
        dialog.OnUpgrade = {this, [this] { OnUpgrade(); }};
        dialog.OnCallBack = {this, [this](const CharacterSkillConfig* skill) { UpdateData(skill); }};
    };
    Dialog::OpenDialog<SkillDetailDialog>(Value, {this, opened});
}

bool CharacterSkillUpgradeItem::IsMax() const
{
    return SkillRules::IsMax(*Value);
}

bool CharacterSkillUpgradeItem::GetCanAfford() const
{
    return SkillRules::CanAffordUpgrade(*Value);
}

// The level is used only when the mask is shown; Refresh passes 0 to take it away.
void CharacterSkillUpgradeItem::SetIsNeedMask(bool isNeed, int level)
{
    UnLockMask->SetActive(isNeed);
    if (isNeed)
        UnLockMask->At("Content").Require<Label>().SetText(
            Localize("[UpgradeItem.5e979c483587c4d135e3494c23d4585f]", level));
}

} // namespace Gloamrun
