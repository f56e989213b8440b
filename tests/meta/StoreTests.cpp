// The wallet and the store: real-money orders, the day's offers, the exchange and attendance.

#include "config/store/StoreDatabase.h"
#include "config/store/WalletDatabase.h"
#include "engine/scene/FrameLoop.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/localization/Localize.h"
#include "framework/screens/ToastComponent.h"
#include "framework/utility/Json.h"
#include "game/support/HudTest.h"
#include "meta/ads/OfflineRewardAdDialog.h"
#include "meta/ads/RewardAdDialogs.h"
#include "meta/phone/LeaderBoardPanel.h"
#include "meta/progress/AchievementPanel.h"
#include "meta/store/Purchases.h"
#include "meta/store/StoreShelves.h"
#include "online/AdsComponent.h"
#include "online/LeaderBoards.h"
#include "online/OnlineTest.h"
#include "online/PluginHost.h"
#include "online/TandrelGameInit.h"
#include "online/local/LocalPlugins.h"
#include "online/local/StandIn.h"
#include "ui/dialogs/BuyProductDialog.h"

#include <filesystem>

using namespace Testing;
using QuorvexFramework::Language;
using Tandrel::Sdk;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Counts purchase events on their way through and passes every call on, so the store works as it
// does without the counter.
struct CountingPlugins : LocalPlugins {
    int Revenues = 0;
    Json Invoke(const std::string& plugin, const std::string& method, const Json::Array& arguments) override
    {
        // The check for empty arguments must come before the index. A match adds 1, anything else
        // 0.
        Revenues += method == "sendEvent" && !arguments.empty() && arguments[0] == Json("af_purchase");
        return LocalPlugins::Invoke(plugin, method, arguments);
    }
};

// Where the game stops on the way from the payment to the confirmed delivery.
enum class Stop { BeforeFetch, DuringFetch, AtAFailedSave, AfterAFailedSave, BeforeConfirmation, AfterConfirmation };

// Keeps the steps of an order apart, so that a test can stop between them: open the sheet, pay,
// fetch the waiting orders, restart. An ASSERT that fails in a helper ends only that helper.
class PaidOrder : public OnlineTest, public testing::WithParamInterface<Stop> {
protected:
    // Runs again after each restart. The plugins go in before the SDK initialises, and the
    // products are expected only after the login has had its frames.
    void Start()
    {
        PluginHost::Install(Plugins);
        TandrelGameInit::Init();
        StepFrames(5);
        Sdk::Instance().Account().LoginSilently();
        StepFrames(4);
        ASSERT_TRUE(TandrelGameInit::Products);
    }

    static void OpenSheet(const std::string& productId)
    {
        const ProductInfo* info = Purchases::FindProduct(productId);
        ASSERT_TRUE(info);
        // The SDK's product travels in UserData as a std::any, and any_cast throws if it holds
        // another type.
        Sdk::Instance().Payment().Purchase(Utility::Json::ToJson(std::any_cast<Tandrel::Product>(info->UserData)));
        StepFrames(2);
    }

    // Leaves a paid order waiting; nothing is delivered before Fetch.
    void Pay(const std::string& productId)
    {
        OpenSheet(productId);
        SceneObject* confirm = SceneObject::FindAnywhere("Confirm");
        ASSERT_TRUE(confirm);
        confirm->Require<Button>().Press();
        StepFrames(2);
    }

    static void Fetch()
    {
        Purchases::LoadDropshippingOrders();
        StepFrames(4);
    }

    // As a kill does: what is not on disk is gone.
    void StopTheGame()
    {
        // The order matters: the old session ends, the player is read from disk, and only then
        // does Start run, on the loaded player.
        Restart();
        UserData::Install(UserDataFile::Load("ann"));
        Start();
    }

    // Asks the payment service itself, not Purchases, so that counting the open orders delivers
    // none of them.
    static size_t Undelivered()
    {
        // Stays 99 if no answer comes, which fails the checks for 0 and 1.
        size_t count = 99;
        Sdk::Instance().Payment().LoadDropshippingOrders(
            {Forever, [&](const auto& orders, auto&&...) { count = orders.size(); }});
        StepFrames(2);
        return count;
    }

    static double Diamonds() { return Player().GetCurrency(CurrencyType::Diamond).Value; }

    // A folder in the save's place makes every save fail.
    void BreakTheDisk()
    {
        // The save as it was before the break; what the player gains afterwards is not in it.
        m_Saved = Files::Read(SavePath());
        std::filesystem::remove(SavePath());
        std::filesystem::create_directory(SavePath());
    }
    void MendTheDisk()
    {
        // Removes the folder, which must be empty, to free the name for the file.
        std::filesystem::remove(SavePath());
        Files::WriteAtomically(SavePath(), m_Saved);
    }

    // Start installs this same object after a restart, so Revenues adds up over the whole test.
    std::shared_ptr<CountingPlugins> Plugins = std::make_shared<CountingPlugins>();

private:
    std::string m_Saved;
};

// Pays once, stops at the given point and ends with the same two fetches. The result must not
// depend on the point: the order closed, the product listed once, and 60 diamonds doubled to 120.
TEST_P(PaidOrder, IsDeliveredExactlyOnceWhereverTheGameStops)
{
    Start();
    Pay("murkfolly.quorvex.buy1");
    ASSERT_EQ(Undelivered(), 1u);
    switch (GetParam()) {
    case Stop::BeforeFetch:
        StopTheGame();
        break;
    case Stop::DuringFetch:
        // The list of orders does not arrive, so nothing is granted. The fault is lifted before
        // the restart so that the service answers again.
        StandIns::SetFault(StandIn::Payment, Fault::Stall);
        Fetch();
        StandIns::SetFault(StandIn::Payment, Fault::None);
        EXPECT_EQ(Diamonds(), 0);
        StopTheGame();
        break;
    case Stop::AtAFailedSave:
    case Stop::AfterAFailedSave:
        BreakTheDisk();
        Fetch();
        // The diamonds are granted in memory and one error is reported, but the order stays open:
        // confirmed without a save, they would be lost at the next stop.
        EXPECT_EQ(Errors.Take().size(), 1u);
        EXPECT_EQ(Diamonds(), 120);
        EXPECT_EQ(Undelivered(), 1u) << "confirmed without a save";
        MendTheDisk();
        // A stop here brings back the save from before the delivery, and the open order pays anew.
        if (GetParam() == Stop::AtAFailedSave) {
            StopTheGame();
        } else {
            // The player of this session already has the 120, so this fetch must save and confirm
            // without granting again. The restart shows that the save holds them.
            Fetch();
            EXPECT_EQ(Undelivered(), 0u) << "the next fetch saves and confirms";
            StopTheGame();
        }
        break;
    case Stop::BeforeConfirmation:
        // The stall begins inside the delivery event, after the goods are granted, so the order
        // stays open although the player has been paid.
        Purchases::Delivered.Add(Forever, [](auto&&) { StandIns::SetFault(StandIn::Payment, Fault::Stall); });
        Fetch();
        // Removed before the last fetches, where another delivery event would stall the service
        // again.
        Purchases::Delivered.Clear();
        StandIns::SetFault(StandIn::Payment, Fault::None);
        StopTheGame();
        break;
    case Stop::AfterConfirmation:
        Fetch();
        StopTheGame();
        break;
    }
    // The first fetch settles what the stop left open; the second must find nothing to pay.
    Fetch();
    Fetch();
    EXPECT_EQ(Undelivered(), 0u);
    EXPECT_EQ(Diamonds(), 120) << "the first pack counts twice, and only once";
    EXPECT_THAT(Player().AlreadyPurchaseItems, ElementsAre("murkfolly.quorvex.buy1"));
}

// A new stop needs an entry here besides its case in the switch, or it is not run.
INSTANTIATE_TEST_SUITE_P(Store, PaidOrder,
                         testing::Values(Stop::BeforeFetch, Stop::DuringFetch, Stop::AtAFailedSave,
                                         Stop::AfterAFailedSave, Stop::BeforeConfirmation, Stop::AfterConfirmation));

// Borrows the order helpers without the parameter: its tests use TEST_F, so they must not call
// GetParam.
class Wallet : public PaidOrder {};

TEST_F(Wallet, APurchaseLeftAtItsSheetIsNeitherPaidNorDelivered)
{
    Start();
    OpenSheet("murkfolly.quorvex.buy1");
    ASSERT_TRUE(SceneObject::FindAnywhere("Confirm"));
    // Confirm was not pressed, so there is no order to find after the restart.
    StopTheGame();
    Fetch();
    EXPECT_EQ(Undelivered(), 0u);
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_THAT(Player().AlreadyPurchaseItems, IsEmpty());
}

TEST_F(Wallet, DiamondPacksDoubleOnlyAtFirstAndRevenueIsCountedPerDelivery)
{
    Start();
    std::vector<size_t> shown;
    Purchases::Delivered.Add(ThisTest(), [&](const Purchases::ProductList& list) { shown.push_back(list.size()); });
    // 120 and then 60 make 180. The first delivery lists two products, the second one, and the
    // extra fetch after each raises no event, so two sizes are recorded.
    for (int time = 0; time < 2; ++time) {
        Pay("murkfolly.quorvex.buy1");
        Fetch();
        Fetch();
    }
    EXPECT_EQ(Diamonds(), 180);
    EXPECT_THAT(shown, ElementsAre(2u, 1u));
    EXPECT_EQ(Plugins->Revenues, 2) << "a confirmation again is no new revenue";

    Pay("murkfolly.quorvex.buy7");
    Fetch();
    EXPECT_TRUE(Player().Rds);
    EXPECT_EQ(Plugins->Revenues, 3);
}

TEST_F(Wallet, EachRealMoneyProductDeliversItsOwnAmount)
{
    Start();
    // Plain amounts: the first pack gives 60 here, not 120, so the doubling happens outside
    // ExecuteTransaction.
    const std::pair<std::string, double> deliveries[] = {
        {"murkfolly.quorvex.buy1", 60},   {"murkfolly.quorvex.buy2", 310},  {"murkfolly.quorvex.buy3", 720},
        {"murkfolly.quorvex.buy4", 1500}, {"murkfolly.quorvex.buy5", 4200}, {"murkfolly.quorvex.buy6", 8800},
        {"murkfolly.quorvex.buy7", 0},
    };
    EXPECT_FALSE(Player().Rds);
    for (const auto& [id, diamonds] : deliveries) {
        // Only the id is filled in, so the amount has to follow from it.
        PurchaseConfig product;
        product.Id = id;
        const double before = Diamonds();
        EXPECT_TRUE(product.ExecuteTransaction()) << id;
        EXPECT_EQ(Diamonds() - before, diamonds) << id;
    }
    EXPECT_TRUE(Player().Rds) << "the last removes the ads";
}

// The list and the delivery both say how many diamonds a pack gives, since its name is only a joke.
TEST_F(Wallet, EachPackSaysTheDiamondsItGives)
{
    for (const PurchaseConfig& pack : Game::Config->Get<WalletDatabase>()->PurchaseConfigs) {
        if (!pack.IsDiamond)
            continue;
        const std::string amount = StoreShelves::Grouped(pack.DiamondCount());
        EXPECT_THAT(Localize(pack.Desc), testing::HasSubstr(amount)) << pack.Id;
        EXPECT_THAT(Localize(pack.Name), testing::HasSubstr(amount)) << pack.Id;
    }
}

TEST_F(Wallet, AnOrderForAnUnknownProductStaysOpenAndGrantsNothing)
{
    Start();
    auto& configs = const_cast<WalletDatabase&>(*Game::Config->Get<WalletDatabase>()).PurchaseConfigs;
    // Removed after Start, so the product can still be bought but its delivery finds no
    // configuration.
    std::erase_if(configs, [](const PurchaseConfig& config) { return config.Id == "murkfolly.quorvex.buy2"; });
    Pay("murkfolly.quorvex.buy2");
    Fetch();
    Fetch();
    // One error for each fetch; the order is neither marked as shipped nor confirmed.
    EXPECT_EQ(Errors.Take().size(), 2u);
    EXPECT_EQ(Undelivered(), 1u);
    EXPECT_TRUE(Player().Shipped.empty());
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(Plugins->Revenues, 0);
}

// The service's answers about waiting orders are shown in the player's language.
TEST_F(Wallet, OrderToastsSpeakThePlayersLanguage)
{
    Start();
    SceneObject& overlay = SceneObject::Create("Overlay");
    overlay.Add<Canvas>();
    const auto restore = std::exchange(Game::Toast, &overlay.Add<ToastComponent>());
    // A shared_ptr runs its deleter even for a null pointer, so the global is put back however the
    // test leaves this scope.
    const std::shared_ptr<void> restoreAtEnd(nullptr, [restore](void*) { Game::Toast = restore; });
    const auto toasts = [] {
        std::vector<std::string> texts;
        for (const Label* label : Game::Toast->Object().GetAllInChildren<Label>())
            texts.push_back(label->Text());
        return texts;
    };
    Purchases::HandleOrders({}, "", 0);
    Purchases::HandleOrders({}, "offline", 7);
    EXPECT_THAT(toasts(), ElementsAre("No orders are waiting for delivery.",
                                      "The orders waiting for delivery could not be loaded: offline (error 7)"));

    Game::Localization->SetLanguage(Language::ChineseSimplified);
    Game::Localization->LoadLanguageDictionary();
    // Otherwise toasts() would read the English texts again; the frame lets the destroyed labels
    // go.
    Game::Toast->Object().DestroyChildren();
    StepFrames(1);
    Purchases::HandleOrders({}, "", 0);
    Purchases::HandleOrders({}, "offline", 7);
    EXPECT_THAT(toasts(), ElementsAre("无待发货的订单", "获取待发货的订单失败errorMessage:offlineerrorCode7"));
}

TEST_F(Wallet, TheExchangeChargesOnlyWhatCanBePaid)
{
    const GeneralProductConfig& offer = Game::Config->Get<WalletDatabase>()->ExchangeCoins.at(0);
    const CurrencyType paid = offer.Cost.Type;
    // One unit short is refused and leaves the balance alone; the exact cost is accepted and
    // leaves 0.
    Player().AddCurrency(paid, static_cast<double>(offer.Cost.Count) - 1);
    EXPECT_FALSE(StoreShelves::Exchange(offer));
    EXPECT_EQ(Player().GetCurrency(paid).Value, static_cast<double>(offer.Cost.Count) - 1);
    Player().AddCurrency(paid, 1);
    EXPECT_TRUE(StoreShelves::Exchange(offer));
    EXPECT_EQ(Player().GetCurrency(paid).Value, 0);
}

TEST_F(Wallet, TheDaysReducedSuppliesCostThreeQuartersAndStayAllDay)
{
    auto& store = const_cast<StoreDatabase&>(*Game::Config->Get<StoreDatabase>());
    ASSERT_GE(store.SuppliesProdcuts.size(), 3u);
    // Known costs make the reduction easy to check: 100 * 0.75 = 75, and 5 * 0.75 = 3.75, which
    // becomes 4.
    store.SuppliesProdcuts[0].Cost.Count = 100;
    store.SuppliesProdcuts[1].Cost.Count = 5;
    StoreShelves::CheckDailySurprise();
    const auto first = StoreShelves::DailySurprises();
    StoreShelves::CheckDailySurprise();
    const auto again = StoreShelves::DailySurprises();
    ASSERT_EQ(first.size(), 4u);
    ASSERT_EQ(again.size(), 4u);
    for (size_t index = 0; index < first.size(); ++index)
        EXPECT_EQ(first[index]->Guid, again[index]->Guid);
    // Starts at 1, since the first entry is not checked as a reduced supply.
    for (size_t index = 1; index < first.size(); ++index) {
        const ProductBaseConfig& reduced = *first[index];
        EXPECT_EQ(reduced.BuyLimit, 1);
        // A reduced offer's Guid is the configured one behind six extra characters. The result is
        // dereferenced at once, so the rest must match a configured product.
        const auto& configured =
            *std::ranges::find(store.SuppliesProdcuts, reduced.Guid.substr(6), &ProductBaseConfig::Guid);
        // The day's picks need not include the two products priced above, so a price is checked
        // only where its product turns up.
        if (configured.Cost.Count == 100)
            EXPECT_EQ(reduced.Cost.Count, 75);
        if (configured.Cost.Count == 5)
            EXPECT_EQ(reduced.Cost.Count, 4);
        // With separate keys, buying the reduced offer leaves the ordinary one's limit untouched.
        EXPECT_NE(ProductPurchase::LimitKey(reduced), ProductPurchase::LimitKey(configured));
    }
    EXPECT_EQ(store.SuppliesProdcuts[0].Cost.Count, 100) << "the configuration stays as it is";
    EXPECT_EQ(StoreShelves::Grouped(1234567), "1,234,567");
    EXPECT_EQ(StoreShelves::Grouped(12), "12");
}

} // namespace

namespace {

// A network that reports only what the test makes it report, and when.
struct ScriptedNetwork : IAdsPlatform {
    RewardVideoPlayEvent Playing;

    // Reports success at once. Loading reports nothing and readiness is true regardless, so a
    // video can be shown without having loaded.
    void Init(const std::string&, const std::string&, InitEvent initEvent) override { initEvent.InitResult(true); }
    void LoadRewardedVideoAd(const std::string&, RewardVideoLoadEvent) override {}
    void ShowRewardedVideoAd(const std::string&, RewardVideoPlayEvent playEvent) override
    {
        Playing = std::move(playEvent);
    }
    bool IsRewardVideoReady(const std::string&) const override { return true; }
};

class VideoOffer : public HudTest {};

TEST_F(VideoOffer, AFreeDiamondsRewardReportedAfterTheCloseStillPaysTheOffersOwnAmount)
{
    // The reference is taken before the move and stays good while the ads component keeps the
    // network.
    auto owned = std::make_unique<ScriptedNetwork>();
    ScriptedNetwork& network = *owned;
    Game::Ads->SetAdsPlatform(std::move(owned), {});
    Game::Ads->InitAds();
    DailyReset& today = Player().UserWorld.DailyReset;
    today.RemainFreeDiamondClaimCount = 1;
    const double diamonds = Player().GetCurrencyValue(CurrencyType::Diamond);

    // The amount shown is the opener's; what is paid is the offer's own.
    DiamondRewardAdDialog& dialog = Open<DiamondRewardAdDialog>(CurrencyReward{CurrencyType::Diamond, 25});
    EXPECT_THAT(dialog.RewardText->Text(), testing::HasSubstr("25"));
    dialog.Play->Press();
    network.Playing.PlayStart("");
    // The close comes before the reward: it must pay nothing, yet must not throw the claim away.
    network.Playing.Close("");
    EXPECT_EQ(Player().GetCurrencyValue(CurrencyType::Diamond), diamonds);
    network.Playing.Reward("");
    EXPECT_EQ(Player().GetCurrencyValue(CurrencyType::Diamond), diamonds + 10);
    EXPECT_EQ(today.RemainFreeDiamondClaimCount, 0);
}

TEST_F(VideoOffer, OfflineEarningsAreDoubledAlsoWhenTheRewardIsReportedAfterTheClose)
{
    auto owned = std::make_unique<ScriptedNetwork>();
    ScriptedNetwork& network = *owned;
    Game::Ads->SetAdsPlatform(std::move(owned), {});
    Game::Ads->InitAds();
    const double money = Player().GetCurrencyValue(CurrencyType::Money);

    // Thirty minutes away earn 30 here, so the double claim pays 2 * 30 = 60.
    Open<OfflineRewardAdDialog>(TimeSpan::FromMinutes(30)).DoubleClaim->Press();
    network.Playing.PlayStart("");
    network.Playing.Close("");
    StepSeconds(3);
    // Three seconds after the close not even the single amount has been paid.
    EXPECT_EQ(Player().GetCurrencyValue(CurrencyType::Money), money);
    network.Playing.Reward("");
    StepSeconds(3);
    EXPECT_EQ(Player().GetCurrencyValue(CurrencyType::Money), money + 2 * 30);
}

class Attendance : public PlayerTest {
protected:
    // Qualified because the test class above is called Wallet too.
    static Gloamrun::Wallet& Calendar() { return Player().UserWorld.Wallet; }
    static void Day(int day) { Game::Server->Synchronize(DateTime{2031, 3, 1}.AddDays(day)); }
};

TEST_F(Attendance, OneClaimADayNeverLosesADayAndTheLoopFollowsTheFirstWeek)
{
    EXPECT_FALSE(Calendar().IsClaimable(1)) << "no network time, no claim";
    const auto& rewards = Calendar().CurrentRewards();
    ASSERT_EQ(rewards.size(), 7u);
    int day = 0;
    for (int claim = 1; claim <= 7; ++claim) {
        // Claims fall on days 1, 2, 3, 6, 7, 8 and 9. Two days are missed before the fourth, and
        // the fourth reward is still next.
        Day(day += claim == 4 ? 3 : 1);
        Calendar().UpdateData();
        EXPECT_TRUE(Calendar().CanClaimAttendanceReward);
        EXPECT_FALSE(Calendar().IsClaimable(claim + 1));
        EXPECT_TRUE(Calendar().ClaimAttendance(claim, Calendar().CurrentRewards()[claim - 1]));
        EXPECT_FALSE(Calendar().ClaimAttendance(claim + 1, rewards[0])) << "twice a day";
        EXPECT_FALSE(Calendar().CanClaimAttendanceReward);
    }
    // The seventh claim does not end the first week by itself: the update on the next day sets
    // LastDay to 0 and switches to the loop.
    EXPECT_EQ(Calendar().LastDay, 7);
    EXPECT_FALSE(Calendar().HasCompleteBeginnerAttendance);
    Day(++day);
    Calendar().UpdateData();
    EXPECT_EQ(Calendar().LastDay, 0);
    EXPECT_TRUE(Calendar().HasCompleteBeginnerAttendance);
    // Compares addresses, so the calendar must hand out the configured loop list itself.
    EXPECT_EQ(&Calendar().CurrentRewards(), &Config<WalletDatabase>().LoopAttendanceRewardConfigs);
    const double diamonds = Player().GetCurrency(CurrencyType::Diamond).Value;
    EXPECT_GT(diamonds, 0) << "the first week pays diamonds";
    EXPECT_TRUE(Calendar().ClaimAttendance(1, Calendar().CurrentRewards()[0]));
}

} // namespace

namespace {

class ComicsSchedule : public PlayerTest {
protected:
    static void TenOClock() { Game::Server->Synchronize(DateTime{2031, 3, 10, 10}); }

    static TessikComics& Comics() { return Player().UserWorld.TessikComics; }
    // Builds one schedule entry as JSON. The doubled braces are fmt's way of writing single ones.
    static std::string Record(const std::string& id, const std::string& type, const std::string& end)
    {
        return fmt::format(R"({{"LevelID":"{}","ComicsType":"{}","LeaderBoardName":"{} {}","StartTime":"2031-03-01",)"
                           R"("EndTime":"{}"}})",
                           id, type, id, type, end);
    }
    // The level must be present, since the result of Find is used unchecked.
    static std::string Best(int id) { return Comics().ChallengeLevelDic.Find(id)->ChallengeProgress.Progress; }
};

TEST_F(ComicsSchedule, DaysLeftCountTheLastDayAndBadRecordsAreSkippedBeforeTheListIsTouched)
{
    TenOClock();
    // A level ending today or tomorrow has 1 day left, one ending the day after has 2. A past date
    // and one in another format give 0.
    for (const auto& [end, days] : std::vector<std::pair<std::string, int>>{
             {"2031-03-10", 1}, {"2031-03-11", 1}, {"2031-03-12", 2}, {"2031-03-09", 0}, {"31.03.2031", 0}})
        EXPECT_EQ(TessikComics::GetContinueDayForStringEndTime(end), days) << end;

    ASSERT_TRUE(Comics().ApplySchedule("[" + Record("1", "Normal", "2031-03-12") + "," +
                                       Record("2", "EndLess", "2031-03-20") + "]"));
    // A fresh Normal level holds 999999999 and a fresh EndLess one 0, which tells them from played
    // ones.
    EXPECT_EQ(Best(1), "999999999");
    EXPECT_EQ(Best(2), "0");
    Comics().ChallengeLevelDic.Find(1)->ChallengeProgress.Progress = "41000";

    // No JSON, an object in place of a list, then a list with a bad id, a repeated id, the same id
    // under another type and an unreadable end date. Level 1 must keep its result and level 2 its
    // place.
    for (const std::string& hostile :
         {std::string("<html>"), std::string(R"({"LevelID":1})"),
          "[" + Record("x1", "Normal", "2031-03-12") + "," + Record("1", "Normal", "2031-03-12") + "," +
              Record("1", "EndLess", "2031-03-12") + "," + Record("2", "EndLess", "tomorrow") + "]"}) {
        Comics().ApplySchedule(hostile);
        EXPECT_EQ(Best(1), "41000") << hostile;
        ASSERT_TRUE(Comics().ChallengeLevelDic.Contains(2)) << hostile;
    }
}

TEST_F(ComicsSchedule, AnEndedLevelKeepsTheOthersBestButANewLevelStartsAllAfresh)
{
    TenOClock();
    ASSERT_TRUE(Comics().ApplySchedule("[" + Record("1", "Normal", "2031-03-09") + "," +
                                       Record("2", "EndLess", "2031-03-20") + "]"));
    Comics().ChallengeLevelDic.Find(2)->ChallengeProgress.Progress = "17";
    // The ended level comes with each showing; taken for a new one, it would wipe out the 17.
    for (int showing = 0; showing < 3; ++showing) {
        Comics().ApplySchedule("[" + Record("1", "Normal", "2031-03-09") + "," + Record("2", "EndLess", "2031-03-20") +
                               "]");
        EXPECT_EQ(Best(2), "17");
        EXPECT_EQ(Comics().GetContinueDayForLevelID(1), 0);
    }
    // Level 3 is new, so everything starts afresh, and level 2 loses its 17 although it stayed in
    // the schedule.
    Comics().ApplySchedule("[" + Record("2", "EndLess", "2031-03-20") + "," + Record("3", "Normal", "2031-03-20") +
                           "]");
    EXPECT_EQ(Best(2), "0");
    EXPECT_EQ(Best(3), "999999999");
}

TEST_F(ComicsSchedule, NothingIsAppliedBeforeNetworkTimeAndEachStylePaysOnceADay)
{
    ASSERT_FALSE(Game::Server->HasSynchronizeWebTime());
    EXPECT_FALSE(Comics().ApplySchedule("[" + Record("1", "Normal", "2031-03-12") + "]"));
    EXPECT_TRUE(Comics().ChallengeLevelDic.empty());

    EXPECT_FALSE(TessikComics::ClaimDailyReward(ChallengeLevelStyle::Normal));
    TessikComics::OnChallengeStarted(ChallengeLevelStyle::Normal);
    TessikComics::OnChallengeStarted(ChallengeLevelStyle::EndLess);
    // Starting the same style twice counts once, so two styles give two notifications, and a claim
    // removes one.
    TessikComics::OnChallengeStarted(ChallengeLevelStyle::EndLess);
    EXPECT_EQ(Comics().NotificationCount(), 2);
    EXPECT_TRUE(TessikComics::ClaimDailyReward(ChallengeLevelStyle::Normal));
    EXPECT_FALSE(TessikComics::ClaimDailyReward(ChallengeLevelStyle::Normal));
    EXPECT_EQ(Comics().NotificationCount(), 1);
}

} // namespace

namespace {

class Boards : public PlayerTest {};

TEST_F(Boards, HostileAnswersGiveNoRowsAndHugeHonourIsNoNumber)
{
    for (const char* answer : {"", "<b>oops</b>", R"({"Name":1})", R"([{"Name":["x"]}])"}) {
        EXPECT_THAT(LeaderBoardAnswers::ReadBoards(answer), IsEmpty()) << answer;
        EXPECT_THAT(LeaderBoardAnswers::ReadRanks(answer), IsEmpty()) << answer;
    }
    Game::Server->Synchronize(DateTime{2031, 3, 10, 10});
    // B, with -1 for both dates, leads; C has an unreadable start, and A ended the day before the
    // clock set above.
    const auto boards = LeaderBoardAnswers::ReadBoards(
        R"([{"Name":"A","Type":"Upgrade","StartTime":"2031-03-01","EndTime":"2031-03-09"},)"
        R"({"Name":"B","Type":"Upgrade","StartTime":"-1","EndTime":"-1"},)"
        R"({"Name":"C","Type":"Upgrade","StartTime":"yesterday","EndTime":"-1"}])");
    ASSERT_EQ(boards.size(), 3u);
    EXPECT_EQ(boards[0].Name + boards[1].Name + boards[2].Name, "BCA") << "a bad date counts as expired";

    const auto ranks = LeaderBoardAnswers::ReadRanks(
        R"([{"PlayerId":"ann","Name":"<color=red>Ann</color>","Title":"{bad","Score":"99999999999999"},)"
        R"({"PlayerId":"bob","Name":"Bob","Title":"null","Score":"25"},{"PlayerId":"ann","Name":"Ann","Score":"3"}])");
    ASSERT_EQ(ranks.size(), 3u);
    // Positions count from 0, and of the two rows for the same player the last is taken; -1 means
    // no row.
    EXPECT_EQ(LeaderBoardAnswers::FindOwnRank(ranks, "ann"), 2);
    EXPECT_EQ(LeaderBoardAnswers::FindOwnRank(ranks, "eve"), -1);
    // A score too large for an honour value gives an empty text, while 25 gives level 2.
    EXPECT_EQ(LeaderBoards::GetLeaderBoardRankScore("HonorLevel", ranks[0].Score), "");
    EXPECT_EQ(LeaderBoards::GetLeaderBoardRankScore("HonorLevel", ranks[1].Score), "Honour Lv.2");
    EXPECT_EQ(LeaderBoardAnswers::LocalEntry(boards[0]).Score, "No score yet");
}

} // namespace

namespace {

class Memorials : public PlayerTest {};

TEST_F(Memorials, CompleteOnesComeFirstAndClaimedOnesLast)
{
    Achievement::Achievements achievements;
    int index = 0;
    for (const AchievementStatus status : {AchievementStatus::Claim, AchievementStatus::NotComplete,
                                           AchievementStatus::Complete, AchievementStatus::NotComplete}) {
        auto achievement = std::make_shared<KeyAchievement>();
        // Guids follow the order of creation: 0 is claimed, 1 and 3 are not complete, 2 is
        // complete. Sorted, that reads 2, then 1 and 3, then 0.
        achievement->Guid = std::to_string(index++);
        achievement->Status = status;
        achievements[achievement->Guid] = achievement;
    }
    std::string order;
    for (const auto& achievement : SortedForClaiming(achievements))
        order += achievement->Guid;
    EXPECT_EQ(order, "2130");
}

} // namespace

namespace {

class Feed : public PlayerTest {};

TEST_F(Feed, ALikeCountsForTheQuestsAndTakingItBackLeavesTheFeed)
{
    SocialNetwork& feed = Player().UserWorld.SocialNetwork;
    ASSERT_FALSE(feed.HomeBlogList.empty());
    // The last post is taken so that a move to the front would show.
    const int post = feed.HomeBlogList.back();
    const int64_t likes = feed.BlogDic.Find(post)->LikeCount;
    EXPECT_TRUE(feed.ToggleLike(post));
    EXPECT_EQ(feed.HomeBlogList.back(), post) << "a post in the feed stays where it is";
    // Taking the like back drops the post from the feed but not from BlogDic; liked again, it
    // returns at the front.
    EXPECT_FALSE(feed.ToggleLike(post));
    EXPECT_EQ(std::ranges::count(feed.HomeBlogList, post), 0);
    EXPECT_TRUE(feed.ToggleLike(post));
    EXPECT_EQ(feed.HomeBlogList.front(), post);
    // Like, unlike and like again add up to one.
    EXPECT_EQ(feed.BlogDic.Find(post)->LikeCount, likes + 1);
    EXPECT_FALSE(feed.ToggleLike(-5));
}

} // namespace
