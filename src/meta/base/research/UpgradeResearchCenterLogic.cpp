/*
 * Runs the research panel: it opens the next character and lists the awards of a chosen one. A tab
 * that is switched on passes its character to SetCurrentResearchData, which rebuilds the rows.
 * Opening spends the fragments through SoulResearch first; Think then fills the bar with the HUD
 * locked and calls UpdateResearchData to show the result. The fragment count has one label, which
 * the tabs, the panel and the rows all write to.
 */
#include "meta/base/research/UpgradeResearchCenterLogic.h"

#include "engine/widgets/Toggle.h"
#include "meta/base/MotherBaseBuilding.h"
#include "meta/base/research/SoulResearch.h"
#include "meta/base/research/UpgradeResearchFragmentItem.h"
#include "meta/base/research/UpgradeZombieBuildingWindow.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"
#include "ui/hud/Main.h"

namespace Gloamrun {

REGISTER_TYPES(UpgradeResearchSoul, UpgradeResearchCenterLogic);

namespace {

constexpr float ThinkSeconds = 2;
constexpr Color TabOnText = Color::FromBytes(247, 241, 222);
constexpr Color TabOffText = Color::FromBytes(43, 46, 51);
constexpr Color TooFewTint = Color::FromBytes(128, 128, 128);

} // namespace

void UpgradeResearchSoul::OnCreated()
{
    Object().Require<Toggle>().OnChanged.Set(this, &UpgradeResearchSoul::OnToggled);
}

// Runs for switching on and off alike. Both set the shared panel and the tab's own frame, but just
// the tab switched on loads its character.
void UpgradeResearchSoul::OnToggled(bool isOn)
{
    UpgradeResearchCenterLogic& logic = *Object().GetInParents<UpgradeResearchCenterLogic>();
    logic.SoulPanel->SetActive(isOn);
    Frame->SetActive(isOn);
    if (!isOn)
        return;
    logic.FragmentNum->SetText(Localize("[UpgradeResearchSoul.28d321535b9f2e96daabfcc9176c73a9]") +
                               std::to_string(SoulResearch::GetFragments(Person)));
    logic.SetCurrentResearchData(Person);
}

void UpgradeResearchCenterLogic::OnCreated()
{
    Toggle1->OnChanged.Set(this, &UpgradeResearchCenterLogic::ShowOpeningPage);
    StartResearchBtn->OnClick.Set(this, &UpgradeResearchCenterLogic::OpenNextPerson);
    GetMoreBtn->OnClick.Set(this, &UpgradeResearchCenterLogic::GoToWorkshop);
    // Puts the page, the sprite and the text colour into the on state without waiting for the
    // toggle to change.
    ShowOpeningPage(true);
}

void UpgradeResearchCenterLogic::ShowOpeningPage(bool isShown)
{
    ResearchPanel->SetActive(isShown);
    Toggle1->Object().Require<Image>().SetSprite(ResearchCenterToggleStyles.at(isShown ? 1 : 0));
    Toggle1->Object().At("Name").Require<Label>().SetColor(isShown ? TabOnText : TabOffText);
}

void UpgradeResearchCenterLogic::UpdateResearchData()
{
    ShowNextPerson();
    for (const Handle<UpgradeResearchSoul>& tab : ResearchSouls)
        SetShown(tab, SoulResearch::IsOpen(tab->Person));
    // This count belongs to the character of the current tab, not to the next one to be opened.
    FragmentNum->SetText(Localize("[UpgradeResearchCenterLogic.28d321535b9f2e96daabfcc9176c73a9]") +
                         std::to_string(SoulResearch::GetFragments(m_CurrentTabPerson)));
}

void UpgradeResearchCenterLogic::ShowNextPerson()
{
    const DrawIdeaPerson person = UserData::Instance().CurrentUnLockDrawPerson;
    // Null when no configuration exists for the next value, as after the last configured
    // character; the picture is then cleared and the hint says that all are open.
    const SoulFragmentConfig* config = SoulResearch::FindConfig(person);
    const bool canOpen = SoulResearch::CanOpenNext();
    PutFragment->SetSprite(config ? config->SoulSpriteOrdinary : nullptr);
    // With 3 of the 5 fragments the picture is grey, and the tip and the button are hidden.
    PutFragment->SetColor(canOpen ? Color::White() : TooFewTint);
    RecTip->SetActive(canOpen);
    SetShown(StartResearchBtn, canOpen);
    Hint->SetText(config ? Localize("[Research.NextSoul]", Localize(config->Name), SoulResearch::GetFragments(person),
                                    SoulResearch::FragmentsToOpen)
                         : Localize("[Research.AllOpen]"));
}

void UpgradeResearchCenterLogic::OpenNextPerson()
{
    // The active bar marks a run in progress, so another click meanwhile spends nothing. The
    // fragments are already gone when the bar starts to fill, whatever then happens to the window.
    if (!ThinkBar->IsActiveSelf() && SoulResearch::OpenNext())
        StartRoutine(Game::MainHUD(), Think());
}

// The HUD owns this routine, so that it is unlocked again even if a story hides the window meanwhile.
Routine UpgradeResearchCenterLogic::Think()
{
    // Taken before the wait, the handle tells afterwards whether the panel still exists.
    const Handle<UpgradeResearchCenterLogic> self = this;
    Image& progress = ThinkBar->At("Progress").Require<Image>();
    Game::MainHUD()->SetUIInteractable(false);
    ThinkBar->SetActive(true);
    progress.SetFill(0);
    co_await Tweens::Fill(progress, 1, ThinkSeconds);
    // Unlocking comes before that test, or the HUD would stay locked when the panel is gone.
    Game::MainHUD()->SetUIInteractable(true);
    if (self) {
        ThinkBar->SetActive(false);
        UpdateResearchData();
    }
}

void UpgradeResearchCenterLogic::SetCurrentResearchData(DrawIdeaPerson person)
{
    m_CurrentTabPerson = person;
    // The old rows go before the configuration is tested, so an unconfigured character leaves an
    // empty list.
    ScrollContent->DestroyChildren();
    const SoulFragmentConfig* config = SoulResearch::FindConfig(person);
    if (!config)
        return;
    SoulHead->SetSprite(config->SoulSpriteOrdinary);
    TopTitle->SetText(Localize(config->Name));
    for (int index = 0; index < std::ssize(config->SoulAwards); ++index) {
        SceneObject& row = *Instantiate("Item/ResearchItem", ScrollContent.Get());
        // The row gets the shared label so that it can update the count after spending a fragment.
        row.Require<UpgradeResearchFragmentItem>().Init(person, index, FragmentNum);
    }
}

void UpgradeResearchCenterLogic::GoToWorkshop()
{
    // Until the workshop is built, the click does nothing and this window stays open.
    if (!UserData::Instance().IsBuildingConstructionComplete(MotherBaseBuildingType::DrawIdea))
        return;
    Windows::CloseWindows<UpgradeZombieBuildingWindow>();
    MotherBaseBuilding::OpenWindow(MotherBaseBuildingType::DrawIdea);
}

} // namespace Gloamrun
