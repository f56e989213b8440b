#pragma once

#include "ui/core/Dialog.h"

namespace Gloamrun {

struct CharacterSkillConfig;

// A skill in full, with the button that buys its next level. Its data is the `CharacterSkillConfig`.
class SkillDetailDialog : public Dialog {
public:
    Handle<Image> SkillIcon;
    Handle<Label> SkillName;
    Handle<Label> SkillLevel;
    Handle<Label> SkillDesc;
    Handle<Label> BeforeValueText;
    Handle<Button> UpgradeButton;
    Handle<Label> UpgradeCostText;
    Handle<Image> UpgradeCostIcon;
    Handle<SceneObject> CantUpgradeTip;
    Handle<Button> Back;
    FIELDS(SkillIcon, SkillName, SkillLevel, SkillDesc, BeforeValueText, UpgradeButton, UpgradeCostText,
           UpgradeCostIcon, CantUpgradeTip, Back)

    const CharacterSkillConfig* SkillConfig = nullptr;
    // After each level bought.
    Callback<> OnUpgrade;
    // As the dialog is left.
    Callback<const CharacterSkillConfig*> OnCallBack;

    void Init(const CharacterSkillConfig* skill);
    void UpdateData();
    void RefreshCanAfford();
    bool IsMax() const;
    bool GetCanAfford() const;

private:
    void OnOpen() override;
    void OnUpdate() override;
    void Upgrade();
};

} // namespace Gloamrun
