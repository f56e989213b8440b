#pragma once

#include "meta/base/BuildingWindow.h"

namespace Gloamrun {

class UpgradeResearchCenterLogic;

// The research centre. Once the drawing workshop stands, a button swaps its upgrades for the research panel.
class UpgradeZombieBuildingWindow : public BuildingWindow {
public:
    Handle<Button> ResearchCenterBtn;
    Handle<Button> BackBtn;
    Handle<Label> TitleName;
    Handle<UpgradeResearchCenterLogic> ResearchCenter;
    FIELDS_AFTER(BuildingWindow, ResearchCenterBtn, BackBtn, TitleName, ResearchCenter)

private:
    void OnInit() override;
    void OnShow(const std::any& userData) override;
    void RewriteTexts() override;
    void ShowResearch(bool isShown);
};

} // namespace Gloamrun
