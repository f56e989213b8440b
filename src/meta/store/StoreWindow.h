#pragma once

#include "config/UpgradeType.h"
#include "engine/widgets/ScrollView.h"
#include "ui/core/Windows.h"

#include <map>

namespace Gloamrun {

class UpgradeItem;
class CharacterSkillUpgradeItem;

// Where the player spends currencies on lasting upgrades, a page for each of Ability, Physique and Skill. Opened in a
// battle, it slows the battle to a fifth while it is shown.
class StoreWindow : public Windows {
public:
    Asset<Template> ItemPrefab;
    Asset<Template> CharacterSkillItemPrefab;
    Handle<ScrollView> ItemScrollRect;
    std::vector<Handle<Toggle>> Toggles;
    Handle<SceneObject> Header;
    Handle<Button> ExitButton;
    FIELDS_AFTER(Windows, ItemPrefab, CharacterSkillItemPrefab, ItemScrollRect, Toggles, Header, ExitButton)

    std::map<UpgradeType, std::vector<Handle<UpgradeItem>>> UpgradeItems;
    std::map<UpgradeType, std::vector<Handle<CharacterSkillUpgradeItem>>> CharacterSkillUpgradeItems;
    UpgradeType CurrentUpgradeType = UpgradeType::Ability;

    void RefreshUpgradeItem(UpgradeType upgradeType);
    void RefreshCharacterSkill();
    void RefreshUpgradeHeader(UpgradeType upgradeType);
    // The row of an owned skill, by the name that it is given.
    CharacterSkillUpgradeItem* FindSkillRow(int skillId) const;

protected:
    void OnInit() override;
    void OnShow(const std::any& userData) override;
    void OnHide(const std::any& userData) override;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnUpdate() override;
    void ShowPage(UpgradeType type);
    void RefreshLabelStyle(Toggle& toggle, bool isActive);
    bool HasAffordableRow(UpgradeType type) const;

    bool m_IsFirstTab = true;
};

} // namespace Gloamrun
