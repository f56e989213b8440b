/*
 * Checks the base at three depths: rule functions called straight on the player's data, dialogs
 * opened over the HUD, and a base scene that is tapped. The concept game is stepped by hand in
 * fixed frames, so its timing does not depend on real time. Scene tests share one order: skip to
 * the base, write the state into the player's data, refresh the controller, step a few frames,
 * then look up objects and tap them. The stall tests add a driver that plays through the guide.
 */
#include "config/UpgradeDatabase.h"
#include "config/units/UnitSkinDatabase.h"
#include "engine/flowchart/Flowchart.h"
#include "engine/widgets/WidgetGroup.h"
#include "engine/widgets/WorldText.h"
#include "framework/utility/Math.h"
#include "game/support/GameTest.h"
#include "game/support/HudTest.h"
#include "meta/base/BuildingRules.h"
#include "meta/base/MotherBaseBuilding.h"
#include "meta/base/MotherBaseController.h"
#include "meta/base/MotherBaseEmptyBuilding.h"
#include "meta/base/MotherBaseFreePerson.h"
#include "meta/base/UpgradeItem.h"
#include "meta/base/ZombieUpGradeShowDialog.h"
#include "meta/base/drawing/ConceptGame.h"
#include "meta/base/market/BlackMarketBuilding.h"
#include "meta/base/market/BlackMarketBuildingWindow.h"
#include "meta/base/market/MarketRules.h"
#include "meta/base/research/SoulResearch.h"
#include "online/AdsComponent.h"
#include "story/Event.h"
#include "ui/core/Screens.h"
#include "ui/hud/HUDComponent.h"
#include "ui/hud/Main.h"

namespace Testing {
namespace {

using namespace Gloamrun;

using BaseRules = PlayerTest;
using BaseScreens = HudTest;
using BaseScene = GameTest;

constexpr float Frame = 0.02f;

void Idle(ConceptGame& game, float seconds)
{
    // Rounded rather than cut off: 0.4f / 0.02f may come out just under 20, and a lost step would
    // shift the tap timings below. Zero seconds runs no step.
    for (long frame = std::lround(seconds / Frame); frame > 0; --frame)
        game.Update(Frame, false);
}

// Returns at once if the style already shows. The award check ends the loop when the game finishes
// first, so the style is not guaranteed on return.
void IdleUntil(ConceptGame& game, ButtonStyle style)
{
    while (game.Style() != style && game.Award() == ConceptGameOverAward::Normal)
        game.Update(Frame, false);
}

// A pull lowers Progress, so the earlier value comes first. No Update runs between the readings,
// which keeps the opponent's pull out of the result.
float PullOfTap(ConceptGame& game)
{
    const float before = game.Progress();
    game.Tap();
    return before - game.Progress();
}

// At level 2 the building offers lines with caps 15 and 10, in that order, then one masked line
// with a cap of 0.
TEST_F(BaseRules, CapsGrowWithTheBuildingAndTheNextLevelsLineIsMasked)
{
    Player().MotherBaseBuildingLevelDic[MotherBaseBuildingType::UpgradeZombie] = 2;
    std::vector<std::pair<int, bool>> rows;
    for (const auto& offered : BuildingRules::GetOfferedLines(MotherBaseBuildingType::UpgradeZombie))
        rows.emplace_back(offered.Cap, offered.IsMasked);
    EXPECT_EQ(rows, (decltype(rows){{15, false}, {10, false}, {0, true}}));
}

TEST_F(BaseRules, TheMarketRoundsPricesUpAndRaisesThemWhenAnOfferSellsOut)
{
    using enum MarketRules::Outcome;
    // Held by reference, so the rise after the sale can be read at the end. Three units cost 50 *
    // 0.61 * 3 = 91.5, rounded up to 92 once for the purchase; rounding each unit to 31 would make
    // 93.
    float& discount = Player().UserWorld.BlackMarket.Discount = 0.61f;
    MarketGeneralItem offer;
    offer.ItemId = 10;
    offer.BuyLimit = 3;
    offer.Price = 50;
    offer.CostCurrencyType = CurrencyType::Money;
    EXPECT_EQ(MarketRules::ClampCount(offer, -4), 1);
    EXPECT_EQ(MarketRules::ClampCount(offer, 9), 3);

    Player().AddCurrency(CurrencyType::Money, 91);
    EXPECT_EQ(MarketRules::Buy(offer, 3), TooDear);
    // Four would be too dear as well, so this answer shows that stock is checked before money.
    EXPECT_EQ(MarketRules::Buy(offer, 4), OutOfStock);
    Player().AddCurrency(CurrencyType::Money, 2);
    // 93 - 92 leaves the 1 checked below, and three units use up the limit, which moves the
    // discount to about 0.63.
    EXPECT_EQ(MarketRules::Buy(offer, 3), Bought);
    EXPECT_EQ(MarketRules::Buy(offer, 1), OutOfStock);
    EXPECT_EQ(Player().GetCurrencyValue(CurrencyType::Money), 1);
    EXPECT_EQ(Player().GetItemCount(10), 3);
    EXPECT_NEAR(discount, 0.63f, 0.005f);
}

// Five witch fragments open nothing while the girl has 4, since her soul comes first. Once she has
// 306, both open without more for the witch.
TEST_F(BaseRules, SoulsOpenInOrderAndAnAwardTakesExactlyItsPoints)
{
    using enum SoulResearch::Outcome;
    Player().AddSoulFragments(DrawIdeaPerson::Witch, 5);
    Player().AddSoulFragments(DrawIdeaPerson::Girl, 4);
    EXPECT_FALSE(SoulResearch::OpenNext());
    Player().AddSoulFragments(DrawIdeaPerson::Girl, 302);
    EXPECT_TRUE(SoulResearch::OpenNext());
    EXPECT_TRUE(SoulResearch::OpenNext());
    EXPECT_FALSE(SoulResearch::OpenNext());
    EXPECT_EQ(SoulResearch::AddPoint(DrawIdeaPerson::Witch, 0), Refused);

    // Starts at 1, so it adds 299 points and leaves the 300th, the one that awards, to the next
    // check.
    for (int point = 1; point < 300; ++point)
        ASSERT_EQ(SoulResearch::AddPoint(DrawIdeaPerson::Girl, 0), Advanced);
    EXPECT_EQ(SoulResearch::AddPoint(DrawIdeaPerson::Girl, 0), Awarded);
    EXPECT_EQ(SoulResearch::AddPoint(DrawIdeaPerson::Girl, 0), Refused);
    // 306 less 300 points leaves 6, and opening her soul took 5 of those.
    EXPECT_EQ(SoulResearch::GetFragments(DrawIdeaPerson::Girl), 1);
    EXPECT_TRUE(
        Player().HasUnlockZombie(get<int>(SoulResearch::FindConfig(DrawIdeaPerson::Girl)->SoulAwards[0].Award.Para)));
}

// Taps 0.4 s apart form a run whose cost in durability climbs: 40 falls by 1, 2, 2, 6, 6 and 10. A
// gap of 0.5 s ends the run, and the costs start again at 1, 2, 2, 6.
TEST_F(BaseRules, RapidTapsBreakTheMachineWhichThenPullsLess)
{
    ConceptGame game({.PlayerAttack = 4, .EnemyAttack = 0, .Durable = 40});
    for (const auto& [gap, durable] : {std::pair{0.f, 39},
                                       {.4f, 37},
                                       {.4f, 35},
                                       {.4f, 29},
                                       {.4f, 23},
                                       {.4f, 13},
                                       {.5f, 12},
                                       {.4f, 10},
                                       {.4f, 8},
                                       {.4f, 2}}) {
        Idle(game, gap);
        game.Tap();
        EXPECT_EQ(game.Durable(), durable);
    }
    // Only 2 points are left, fewer than the tap costs at this stage of the run, so durability
    // ends at zero.
    EXPECT_EQ(PullOfTap(game), 3);
    EXPECT_EQ(game.Style(), ButtonStyle::ZeroDurable);
}

TEST_F(BaseRules, OnlyTheFirstTapAndAPressInTheYellowLightAreCritical)
{
    ConceptGame game({.EnemyAttack = 0});
    EXPECT_EQ(PullOfTap(game), 18);

    IdleUntil(game, ButtonStyle::White);
    EXPECT_EQ(game.Countdown(), 3);
    // A timed tap is one frame with the press flag set, then Tap. An ordinary one pulls 6, a
    // critical one three times that.
    game.Update(Frame, true);
    EXPECT_EQ(PullOfTap(game), 6);

    IdleUntil(game, ButtonStyle::Yellow);
    game.Update(Frame, true);
    EXPECT_EQ(PullOfTap(game), 18);

    IdleUntil(game, ButtonStyle::Yellow);
    // 30 steps into the yellow light, the press comes too late to be critical.
    Idle(game, 0.6f);
    game.Update(Frame, true);
    EXPECT_EQ(PullOfTap(game), 6);
}

TEST_F(BaseRules, ASpentCharacterPullsHarderAndATimeOutPaysTen)
{
    // With 9999 durability the machine outlasts the taps that use up her endurance. Taps pass no
    // time, so the 3 seconds start with the first Idle.
    ConceptGame game({.Seconds = 3, .PlayerAttack = 0, .EnemyAttack = 0.2f, .Durable = 9999, .Endure = 2});
    while (game.Endure() > 0)
        game.Tap();
    Idle(game, 0.5f);
    const float before = game.Progress();
    Idle(game, 1.2f);
    EXPECT_NEAR(game.Progress() - before, 3, 0.31f);

    // 0.5 + 1.2 + 2 = 3.7 s exceeds the 3 allowed, so time runs out. The fragment given first
    // shows that Settle adds to what is there: 1 + 10 = 11.
    Idle(game, 2);
    Player().AddSoulFragments(DrawIdeaPerson::Girl, 1);
    EXPECT_EQ(game.Settle(DrawIdeaPerson::Girl), 10);
    EXPECT_EQ(SoulResearch::GetFragments(DrawIdeaPerson::Girl), 11);
}

// The rows test rolls beside the borders between prizes. The lowest roll that wins 60 falls from
// 96 at time 0.4 and endurance 0.5, to 92 at 0.5 and 0.25, and to 76 at 0.96 and 0.03.
TEST(ConceptGame, SpeedAndHerTirednessMoveWeightToTheGoldPrize)
{
    const struct {
        int Roll;
        float Time, Endure;
        int Prize;
    } cases[] = {{50, .4f, .5f, 30},   {51, .4f, .5f, 40},   {85, .4f, .5f, 45},   {95, .4f, .5f, 50},
                 {96, .4f, .5f, 60},   {30, .96f, .03f, 30}, {31, .96f, .03f, 40}, {75, .96f, .03f, 50},
                 {76, .96f, .03f, 60}, {95, .4f, 0, 50},     {92, .5f, .25f, 60},  {91, .5f, .25f, 50}};
    for (const auto& [roll, time, endure, prize] : cases)
        EXPECT_EQ(ConceptGame::GetWinnersPrize(roll, time, endure), prize) << roll << " " << time << " " << endure;
}

TEST_F(BaseScreens, AnUpgradeRowSellsUpToItsCapAndShowsNoOfferAtItsTop)
{
    const UpgradeEffectConfig& line = Config<UpgradeDatabase>().UpgradeEffectConfigs.at(30);
    auto& row = Instantiate("Item/UpgradeItem", Game::HUD->DialogRoot.Get())->Require<UpgradeItem>();
    row.MaxLimitUpgradeLevel = 1;
    row.UpdateData(&line);
    Tap("UpgradeItem/UpgradeButton");
    EXPECT_EQ(Player().GetUpgradeLevel(line.Id), 0);

    // Read before the purchase: the promised next value must be the current value once the level
    // is bought.
    const std::string promised = TextOf("AfterValueText");
    Player().AddCurrency(line.CostCurrencyType, 1000);
    StepFrames(1);
    Tap("UpgradeItem/UpgradeButton");
    // The second tap meets the limit of 1: it raises no level, takes no money and brings up the
    // tip dialog.
    Tap("UpgradeItem/UpgradeButton");
    EXPECT_EQ(Player().GetUpgradeLevel(line.Id), 1);
    EXPECT_EQ(Player().GetCurrencyValue(line.CostCurrencyType), 1000 - line.GetNextLevelCost(0));
    EXPECT_EQ(TextOf("BeforeValueText"), promised);
    StepFrames(2);
    EXPECT_TRUE(Shows("TipDialog"));

    // Written straight into the data, so the row has to be refreshed by hand.
    Player().UpgradeLevelDic[line.Id] = line.MaxLevel;
    row.Refresh();
    EXPECT_FALSE(Shows("UpgradeButton") || Shows("CantUpgradeTipButton") || Shows("AfterValueText"));
}

TEST_F(BaseScreens, ALevelUpShowPresentsEachNewSkinAndCloses)
{
    const UnitSkinDataConfig& kind = *Config<UnitSkinDatabase>().FindUnitSkin(10000);
    const auto& skins = kind.UnitSkinSpriteConfigs;
    // The 4 is the level being left, as the title shows. The second skin is handed over before the
    // first, so the loop below proves that the given order is kept.
    Open<ZombieUpGradeShowDialog>(
        ZombieUpGradeShowData{4, skins[0].UnitSprites[0], kind.UnitId, {skins.at(1).SKinId, skins[0].SKinId}});
    StepSeconds(1.9);
    EXPECT_EQ(TextOf("Dialog/Title"), "Lv.4  ->  Lv.5");
    Photograph("LevelUpShow");
    for (const int index : {1, 0}) {
        StepSeconds(2);
        EXPECT_EQ(TextOf("SkinName"), Localize(skins[index].SkinName));
        Photograph("NewSkin");
        Tap("EnterBtn");
        Tap("EnterBtn");
    }
    StepSeconds(1);
    EXPECT_FALSE(Shows("ZombieUpGradeShowDialog"));
}

TEST_F(BaseScene, AResidentSpendsAChatAndOffersNoOtherThatDay)
{
    SkipToBase();
    // Two chats wait, so one remains after the first is spent, and the tip is gone because of the
    // day, not for want of chats.
    Player().MotherBaseFreePersonChatDic[60] = {
        60, {2, 5, 0}, 1, ChatPersonStyle::Girl, false, {"GirlLight", "GirlBrave"}};
    // Looks the resident up afresh after each refresh, so no check relies on an object from before
    // it.
    const auto placeResident = []() -> MotherBaseFreePerson& {
        MotherBaseController::Current()->RefreshMotherBaseFreePerson();
        StepFrames(1);
        return *SceneObject::FindOfType<MotherBaseFreePerson>();
    };
    TapWorld(placeResident().CanChatTip->Position());
    StepSeconds(2);
    EXPECT_EQ(Player().MotherBaseFreePersonChatDic[60].Guids.size(), 1u);
    EXPECT_FALSE(placeResident().CanChatTip->IsActive());
    Player().UserWorld.ModifyDateTime(TimeSpan::FromDays(1));
    EXPECT_TRUE(placeResident().CanChatTip->IsActive());
}

// While the countdown and its announcement last, a tap starts no story and the tip stays. Once the
// announcement is closed, the same tap plays the chat.
TEST_F(BaseScene, AResidentWaitsOutABuildingsCountdownSoThatItsChatPlaysWithTheHudLocked)
{
    SkipToBase();
    Player().MotherBaseFreePersonChatDic[60] = {60, {2, 5, 0}, 1, ChatPersonStyle::Girl, false, {"GirlLight"}};
    MotherBaseController::Current()->RefreshMotherBaseFreePerson();
    constexpr auto Type = MotherBaseBuildingType::Brain;
    Player().EnableArea(MotherBaseAreaSwitchType::BrainBuilding);
    for (const CurrencyReward& cost : BuildingRules::FindConfig(Type)->ConstructionCurrencyCost)
        Player().AddCurrency(cost.Type, cost.Count);
    MotherBaseController::Current()->RefreshMotherBase();
    StepFrames(2);
    const auto lots = SceneObject::FindAllOfType<MotherBaseEmptyBuilding>();
    const auto lot = std::ranges::find_if(lots, [&](auto* each) { return each->Building->BuildingType == Type; });
    ASSERT_NE(lot, lots.end());
    ASSERT_TRUE((*lot)->TryConstruct());
    StepFrames(2);

    const auto isStoryRunning = [] { return !SceneObject::FindAllOfType<Flowchart>().empty(); };
    const auto isHudOpen = [] { return Game::MainHUD()->Object().Require<WidgetGroup>().Interactable; };
    const MotherBaseFreePerson& resident = *SceneObject::FindOfType<MotherBaseFreePerson>();
    // Waits in slices, so that a short gap in the lock is caught too: 10 s is checked 40 times, 2
    // s 8 times. A failed ASSERT leaves only the lambda, and the test goes on.
    const auto stepWatchingTheLock = [&](float seconds) {
        for (float left = seconds; left > 0; left -= 0.25f) {
            StepSeconds(0.25);
            ASSERT_FALSE(isStoryRunning() && isHudOpen()) << seconds - left << " s on";
        }
    };
    TapWorld(resident.CanChatTip->Position());
    stepWatchingTheLock(10);
    EXPECT_FALSE(isStoryRunning());
    EXPECT_TRUE(resident.CanChatTip->IsActive());

    Dialog* announcement = SceneObject::FindOfType<Dialog>();
    ASSERT_TRUE(announcement);
    announcement->Dispose();
    StepSeconds(1);
    TapWorld(resident.CanChatTip->Position());
    stepWatchingTheLock(2);
    EXPECT_TRUE(isStoryRunning());
    // The chat is spent already while its story still runs.
    EXPECT_TRUE(Player().MotherBaseFreePersonChatDic[60].Guids.empty());
}

TEST_F(BaseScene, ALotNamesItsBuildingAndTheAmountOfEachCost)
{
    SkipToBase();
    constexpr auto Type = MotherBaseBuildingType::Brain;
    Player().EnableArea(MotherBaseAreaSwitchType::BrainBuilding);
    Player().EmptyBaseNewTip.push_back(Type);
    MotherBaseController::Current()->RefreshMotherBase();
    StepFrames(2);

    const auto lots = SceneObject::FindAllOfType<MotherBaseEmptyBuilding>();
    const auto lot = std::ranges::find_if(lots, [&](auto* each) { return each->Building->BuildingType == Type; });
    ASSERT_NE(lot, lots.end());
    const MotherBaseBuildingConfig& config = *BuildingRules::FindConfig(Type);
    EXPECT_EQ((*lot)->Object().At("Title/Name").Require<WorldText>().Text(), Localize(config.Name));
    std::vector<std::string> amounts;
    // Materials stand on the lot with currencies first and items after, so the costs are gathered
    // in that order.
    for (const SceneObject* material : (*lot)->MaterialsGroup->Children())
        amounts.push_back(material->At("Count").Require<WorldText>().Text());
    std::vector<std::string> costs;
    for (const CurrencyReward& cost : config.ConstructionCurrencyCost)
        costs.push_back(Utility::Math::GetDoubleString(static_cast<double>(cost.Count)));
    for (const ItemRequire& required : config.ItemRequires)
        costs.push_back(std::to_string(required.Count));
    EXPECT_EQ(amounts, costs);
}

TEST_F(BaseScene, TheVideoSignBringsTheTrader)
{
    SkipToBase();
    BlackMarket& market = Player().UserWorld.BlackMarket;
    // With this flag still set the video sign would stay hidden.
    market.IsFirstOpen = false;
    market.CanShowAd = true;
    market.NextProbability = 0;
    Player().EnableArea(MotherBaseAreaSwitchType::BlackMarket);
    Player().ConstructionComplete(MotherBaseBuildingType::BlackMarket);
    MotherBaseController::Current()->RefreshMotherBase();
    Game::Ads->RemoveAds();
    StepFrames(2);

    const BlackMarketBuilding& stall = *SceneObject::FindOfType<BlackMarketBuilding>();
    TapWorld(stall.BlackMarketRewardVideo->Object().Position());
    StepSeconds(0.5);
    // No frame is stepped after the press: with the ads removed, the press itself has to bring the
    // ship, the goods and the hidden sign.
    SceneObject::FindOfType<BlackMarketRefreshAdDialog>()->Play->Press();
    EXPECT_TRUE(stall.HaveShip->IsActive());
    EXPECT_FALSE(IsShown(stall.BlackMarketRewardVideo));
    EXPECT_FALSE(market.Goods.empty());
}

class TradersStall : public GameTest {
protected:
    // Runs what the game runs when the stall is finished, reading each line and taking each spotlit step.
    static void TakeTheFirstVisit();
    // Reads each line and takes each spotlit step until the guide is done.
    static void FollowTheGuide(const std::function<bool()>& isDone);
};

void TradersStall::TakeTheFirstVisit()
{
    bool isDone = false;
    const MotherBaseBuildingConfig& stall = *BuildingRules::FindConfig(MotherBaseBuildingType::BlackMarket);
    // The events run as a routine, so they move on only while FollowTheGuide steps the game; their
    // end sets the flag.
    StartRoutine(Forever, Event::RunEvent(stall.OnConstructCompleteEvents, {Forever, [&isDone] { isDone = true; }}));
    FollowTheGuide([&isDone] { return isDone; });
    EXPECT_TRUE(isDone) << "the first visit has not ended";
}

void TradersStall::FollowTheGuide(const std::function<bool()>& isDone)
{
    // At 1.5 s a step this allows 45 s of game time. A stuck guide ends the loop quietly, so
    // callers check the outcome.
    constexpr int MostSteps = 30;
    for (int step = 0; step < MostSteps && !isDone(); ++step) {
        StepSeconds(1.5);
        for (const char* side : {"NarratorSayDialog", "SayDialogLeft", "SayDialogRight"}) {
            if (SceneObject* dialog = SceneObject::FindAnywhere(side); dialog && dialog->IsActive())
                dialog->At("Tap").Require<Button>().Press();
        }
        // The mask's first child marks the spotlit place. Corners 0 and 2 are opposite, so their
        // mean is the centre: (0, 0) and (4, 2) give (2, 1).
        if (const Handle<SceneObject> mask = Game::HUD->CommonMask; mask->IsActive() && mask->ChildCount() > 0) {
            const auto corners = Rect::Of(mask->Child(0)).WorldCorners();
            TapWorld((corners[0] + corners[2]) / 2.0f);
        }
    }
}

TEST_F(TradersStall, AfterTheFirstVisitHisAbsenceOffersTheVideo)
{
    SkipToBase();
    BlackMarket& market = Player().UserWorld.BlackMarket;
    Player().EnableArea(MotherBaseAreaSwitchType::BlackMarket);
    Player().ConstructionComplete(MotherBaseBuildingType::BlackMarket);
    MotherBaseController::Current()->RefreshMotherBase();
    // The trader is away and a video may be offered, yet the sign must wait for the first visit.
    market.IsShow = false;
    market.CanShowAd = true;
    market.NextProbability = 0;
    Game::Ads->RemoveAds();
    StepFrames(2);
    BlackMarketBuilding& stall = *SceneObject::FindOfType<BlackMarketBuilding>();
    EXPECT_FALSE(IsShown(stall.BlackMarketRewardVideo));

    TakeTheFirstVisit();
    EXPECT_FALSE(market.IsFirstOpen);
    stall.RefreshState();
    ASSERT_TRUE(IsShown(stall.BlackMarketRewardVideo));
    TapWorld(stall.BlackMarketRewardVideo->Object().Position());
    StepSeconds(0.5);
    SceneObject::FindOfType<BlackMarketRefreshAdDialog>()->Play->Press();
    EXPECT_TRUE(stall.HaveShip->IsActive());
    EXPECT_FALSE(IsShown(stall.BlackMarketRewardVideo));
}

TEST_F(TradersStall, AStallWhoseGuideNeverEndedPlaysItAtTheNextVisit)
{
    // A stall built before the guide ran, or whose guide the app's closing broke off, still holds the flag.
    SkipToBase();
    BlackMarket& market = Player().UserWorld.BlackMarket;
    Player().EnableArea(MotherBaseAreaSwitchType::BlackMarket);
    Player().ConstructionComplete(MotherBaseBuildingType::BlackMarket);
    // The trader is in, so tapping the stall counts as a visit and starts the guide that is still
    // due.
    market.IsShow = true;
    market.CanShowAd = true;
    MotherBaseController::Current()->RefreshMotherBase();
    Game::Ads->RemoveAds();
    StepFrames(2);
    BlackMarketBuilding& stall = *SceneObject::FindOfType<BlackMarketBuilding>();
    stall.RefreshState();
    ASSERT_TRUE(market.IsFirstOpen);

    TapWorld(stall.Object().Position());
    FollowTheGuide([&market] { return !market.IsFirstOpen; });
    ASSERT_FALSE(market.IsFirstOpen) << "the visit played no guide";

    market.IsShow = false;
    stall.RefreshState();
    EXPECT_TRUE(IsShown(stall.BlackMarketRewardVideo));
    // Later visits open his window at once.
    market.IsShow = true;
    stall.RefreshState();
    StepFrames(2);
    TapWorld(stall.Object().Position());
    StepSeconds(0.5);
    EXPECT_NE(SceneObject::FindOfType<BlackMarketBuildingWindow>(), nullptr);
    for (const char* side : {"NarratorSayDialog", "SayDialogLeft", "SayDialogRight"}) {
        const SceneObject* line = SceneObject::FindAnywhere(side);
        EXPECT_FALSE(line && line->IsActive()) << "the guide played again";
    }
}

} // namespace
} // namespace Testing
