#pragma once

#include "ui/core/UIObject.h"

namespace Gloamrun {

struct CharacterSkillConfig;

// The row of an owned skill in the upgrade store: its level and wait now and after the next level, the toggles that
// put it on a HUD button, and the way to its details. It is named "Skill" and the skill's id.
class CharacterSkillUpgradeItem : public UIObject<const CharacterSkillConfig*> {
public:
    Handle<Image> Icon;
    Handle<Label> Title;
    Handle<Label> Desc;
    Handle<Label> BeforeValueText;
    Handle<Image> Arrow;
    Handle<Label> AfterValueText;
    Handle<Button> OpenSkillDetailDialogDialogBtn;
    Handle<SceneObject> EquipSkill;
    Handle<SceneObject> UnLockMask;
    FIELDS(Icon, Title, Desc, BeforeValueText, Arrow, AfterValueText, OpenSkillDetailDialogDialogBtn, EquipSkill,
           UnLockMask)

    // After a level is bought in the details.
    Signal<> OnUpgrade;

    void Refresh() override;
    bool IsMax() const;
    bool GetCanAfford() const;
    void SetIsNeedMask(bool isNeed, int level);
    Toggle& SlotToggle(std::string_view slotName) const;

private:
    void OnSlotToggle(bool isSlotA, bool isOn);
    void OpenDetails();
};

} // namespace Gloamrun
