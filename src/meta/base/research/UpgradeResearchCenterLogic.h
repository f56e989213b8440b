#pragma once

#include "config/DrawIdeaPerson.h"
#include "engine/core/Routine.h"
#include "ui/core/WidgetTypes.h"

namespace Gloamrun {

class UpgradeResearchCenterLogic;

// The tab of one character, on the object of its toggle.
class UpgradeResearchSoul : public Component {
public:
    DrawIdeaPerson Person{};
    Handle<SceneObject> Frame;
    FIELDS(Person, Frame)

private:
    void OnCreated() override;
    void OnToggled(bool isOn);
};

// The research panel: one page on which the next character is opened, and one with the awards of each open one.
class UpgradeResearchCenterLogic : public Component {
public:
    Handle<Toggle> Toggle1;
    // Off and on.
    std::vector<Asset<Sprite>> ResearchCenterToggleStyles;
    Handle<SceneObject> ResearchPanel;
    Handle<SceneObject> ThinkBar;
    Handle<Button> StartResearchBtn;
    Handle<SceneObject> RecTip;
    Handle<Image> PutFragment;
    Handle<Label> Hint;

    std::vector<Handle<UpgradeResearchSoul>> ResearchSouls;
    Handle<SceneObject> SoulPanel;
    Handle<Button> GetMoreBtn;
    Handle<Label> FragmentNum;
    Handle<Label> TopTitle;
    Handle<SceneObject> ScrollContent;
    Handle<Image> SoulHead;
    FIELDS(Toggle1, ResearchCenterToggleStyles, ResearchPanel, ThinkBar, StartResearchBtn, RecTip, PutFragment, Hint,
           ResearchSouls, SoulPanel, GetMoreBtn, FragmentNum, TopTitle, ScrollContent, SoulHead)

    void UpdateResearchData();
    void SetCurrentResearchData(DrawIdeaPerson person);

private:
    void OnCreated() override;
    void ShowOpeningPage(bool isShown);
    void ShowNextPerson();
    void OpenNextPerson();
    Routine Think();
    void GoToWorkshop();

    DrawIdeaPerson m_CurrentTabPerson = DrawIdeaPerson::Girl;
};

} // namespace Gloamrun
