/*
 * Switches a building window between its ordinary page and a research panel. The two buttons, each
 * opening and each rewrite of the texts go through ShowResearch, which keeps panel, list, button
 * and title in step.
 */
#include "meta/base/research/UpgradeZombieBuildingWindow.h"

#include "meta/base/research/UpgradeResearchCenterLogic.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(UpgradeZombieBuildingWindow);

void UpgradeZombieBuildingWindow::OnInit()
{
    BuildingWindow::OnInit();
    ResearchCenterBtn->OnClick.Set(this, [this] { ShowResearch(true); });
    BackBtn->OnClick.Set(this, [this] { ShowResearch(false); });
}

void UpgradeZombieBuildingWindow::OnShow(const std::any& userData)
{
    // Opening starts on the building's page, even if the research panel was up at the last close.
    ShowResearch(false);
    BuildingWindow::OnShow(userData);
}

// The building's page is written again under the research panel, which stays where it was.
void UpgradeZombieBuildingWindow::RewriteTexts()
{
    // Read before the base rewrites its page and applied after it, so ShowResearch has the last
    // word on the title.
    const bool isResearchShown = ResearchCenter->Object().IsActiveSelf();
    BuildingWindow::RewriteTexts();
    ShowResearch(isResearchShown);
}

void UpgradeZombieBuildingWindow::ShowResearch(bool isShown)
{
    // Asked again at each switch, so a workshop completed in the meantime brings up the button the
    // next time.
    const bool hasWorkshop = UserData::Instance().IsBuildingConstructionComplete(MotherBaseBuildingType::DrawIdea);
    SetShown(ResearchCenter, isShown);
    BuildingInfo->SetActive(!isShown);
    SetShown(ItemScrollRect, !isShown);
    SetShown(ResearchCenterBtn, !isShown && hasWorkshop);
    TitleName->SetKey(isShown ? "[UpgradeZombieBuildingWindow.fb6944be742a37507fd02fbf639fe19e]"
                              : "[UpgradeZombieBuildingWindow.4ac6860d092cedb5ea24008abc89f32d]");
    if (isShown)
        ResearchCenter->UpdateResearchData();
}

} // namespace Gloamrun
