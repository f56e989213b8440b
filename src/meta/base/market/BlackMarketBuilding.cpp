/*
 * Shows on the base whether the trader is in, and lets the player visit him or call him with a
 * video. The market record in the user data is the shared state: RefreshState derives the stall,
 * the signboards and the video sign from it, so it runs again after the guide, the reward or a
 * change in construction. A click on the sign opens the dialog, whose reward rolls for the trader
 * and refreshes the stall.
 */
#include "meta/base/market/BlackMarketBuilding.h"

#include "engine/gfx/SceneSprite.h"
#include "engine/input/Collider.h"
#include "engine/motion/Animator.h"
#include "game/CenterControlComponent.h"
#include "meta/base/BuildingRules.h"
#include "player/UserData.h"
#include "story/LevelEvents.h"
#include "story/events/SceneEvents.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(BlackMarketRewardVideo, BlackMarketMessage, BlackMarketBuilding, BlackMarketRefreshAdDialog);

namespace {

// Chances in percent that the next roll brings the trader.
constexpr int LikelyChance = 75;
constexpr int CertainChance = 100;

const Analytics::AdOffer VideoOffer{"养成_强制刷出黑市", "养成"};

BlackMarket& Market()
{
    return UserData::Instance().UserWorld.BlackMarket;
}

} // namespace

void BlackMarketRewardVideo::OnCreated()
{
    VideoOffer.ButtonShown();
}

void BlackMarketRewardVideo::OnPointerClick(PointerEvent&)
{
    if (MotherBaseBuilding::CanClick)
        Dialog::OpenDialog<BlackMarketRefreshAdDialog>(BlackMarketBuilding);
}

void BlackMarketMessage::Refresh()
{
    if (Market().IsShow)
        MarketMessage->Play("Sale");
    else
        MarketMessage->Play(Market().NextProbability >= LikelyChance ? "Off" : "Idle");
}

void BlackMarketBuilding::RefreshState()
{
    const BlackMarket& market = Market();
    // While the stall is being built it counts as closed, even with the trader in: its plain
    // sprite shows and its collider is off.
    const bool isOpen = market.IsShow && !m_IsUnderConstruction;
    Object().Require<SceneSprite>().SetEnabled(!isOpen);
    Object().Require<Collider>().SetEnabled(isOpen);
    HaveShip->SetActive(isOpen);
    for (const Handle<BlackMarketMessage>& signboard : BlackMarketMessages)
        signboard->Refresh();
    SetShown(BlackMarketRewardVideo, !market.IsShow && !market.IsFirstOpen && market.CanShowAd);
}

void BlackMarketBuilding::OnPointerClick(PointerEvent& event)
{
    // The guide runs when the stall is finished; a stall built before it existed, or a guide that the app's closing
    // broke off, would otherwise keep the flag, and with it the video sign, for good.
    if (!MotherBaseBuilding::CanClick || !Market().IsFirstOpen)
        return MotherBaseBuilding::OnPointerClick(event);
    EventList guide;
    for (const std::shared_ptr<Event>& step : BuildingRules::FindConfig(BuildingType)->OnConstructCompleteEvents) {
        if (std::dynamic_pointer_cast<const FirstUseBlackMarketGuide>(step))
            guide.push_back(step);
    }
    if (guide.empty())
        return MotherBaseBuilding::OnPointerClick(event);
    // The stall may be gone when the guide ends, so a handle is captured and tested; the save runs
    // either way.
    RunEvents(std::move(guide), {Forever, [building = Handle<BlackMarketBuilding>(this)] {
                                     if (building)
                                         building->RefreshState();
                                     Game::CenterControl->SaveAndUpload();
                                 }});
}

void BlackMarketBuilding::SetUnderConstruction(bool isUnderConstruction)
{
    MotherBaseBuilding::SetUnderConstruction(isUnderConstruction);
    // The flag has to be set first, since RefreshState reads it.
    m_IsUnderConstruction = isUnderConstruction;
    RefreshState();
}

Analytics::AdOffer BlackMarketRefreshAdDialog::Offer() const
{
    return VideoOffer;
}

Callback<> BlackMarketRefreshAdDialog::Reward() const
{
    // The handle is copied into the callback, which therefore needs nothing from the dialog when
    // it runs.
    const auto callTrader = [building = m_Building] {
        // The chance is raised before the call, so that the roll made there sees 100 percent.
        Market().NextProbability = CertainChance;
        UserData::Instance().UserWorld.HandleBlackMarket();
        if (building)
            building->RefreshState();
    };
    return {Forever, callTrader};
}

} // namespace Gloamrun
