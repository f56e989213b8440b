// The clients against the stand-ins, as the game runs without a network.

#include "config/levels/ChallengeLevelDatabase.h"
#include "engine/core/Crypto.h"
#include "engine/core/Descriptor.h"
#include "engine/gfx/Picture.h"
#include "engine/host/Calendar.h"
#include "engine/host/DataFolder.h"
#include "engine/host/Host.h"
#include "engine/host/Screen.h"
#include "engine/scene/FrameLoop.h"
#include "engine/widgets/Button.h"
#include "framework/settings/SettingComponent.h"
#include "framework/utility/Json.h"
#include "online/AdsComponent.h"
#include "online/AnalyticsEvents.h"
#include "online/Device.h"
#include "online/InAppPurchasingComponent.h"
#include "online/LeaderBoards.h"
#include "online/OnlineTest.h"
#include "online/QuorvexAdsSDK.h"
#include "online/TandrelGameInit.h"
#include "online/Web.h"
#include "online/local/LocalAnalytics.h"
#include "online/local/LocalPlugins.h"
#include "online/local/StandIn.h"
#include "online/local/VideoCard.h"
#include "player/PlayerEvents.h"
#include "support/FailingOpens.h"
#include "support/TemporaryFolder.h"
#include "support/TestScreen.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <fstream>
#include <future>

using namespace Testing;
using Tandrel::Sdk;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class Offline : public OnlineTest {
protected:
    // Posts the form, steps frames until the answer is there and reads its body as a T. The status
    // is not looked at, so a refused request shows only in what its body reads as.
    template <class T>
    static T Ask(const std::string& function, HttpForm form = {})
    {
        return Utility::Json::ToObject<T>(Await(Game::Server->Post(function, std::move(form))).Body);
    }

    // Init() returns before all that it starts is done. The frames after it let the product list
    // arrive, which the order test reads straight after this call.
    static void StartSdk()
    {
        TandrelGameInit::Init();
        StepFrames(5);
    }

    // Returns nothing because ASSERT_TRUE needs a void function. A button that is not found ends
    // only this helper, and the test goes on to its next check. The frames before the search let a
    // page that was just asked for appear, and those after the press let its effects through.
    static void Tap(const std::string& button)
    {
        StepFrames(2);
        SceneObject* found = SceneObject::FindAnywhere(button);
        ASSERT_TRUE(found) << button;
        found->Require<Button>().Press();
        StepFrames(2);
    }

    // The words end in a space so that a sequence stays readable in one string. The reward
    // callback also runs when no video was played, and its flag tells the two apart: true adds
    // "reward ", false adds "gift ".
    void ShowVideo()
    {
        const auto reward = [this](bool wasPlayed) { Heard += wasPlayed ? "reward " : "gift "; };
        Game::Ads->ShowRewardVideo({Note("play "), {Forever, reward}, Note("closed "), Note("error ")});
    }

    // Sets both callbacks anew at each use, so they are in place again after Restart(). They are
    // assigned and not added, so calling this many times in a test still gives one note for each
    // login: the account's id, or "failed".
    Tandrel::AccountManager& Accounts()
    {
        Tandrel::AccountManager& accounts = Sdk::Instance().Account();
        accounts.OnLoginSuccess = {Forever, [this](const std::string& id, auto&&...) { Heard += id; }};
        accounts.OnLoginFailed = Note<int, const std::string&>("failed");
        return accounts;
    }

    // The callback writes to a local variable by reference, so the answer has to come within the
    // two frames stepped here. An empty list can mean no open orders or no answer yet.
    static std::vector<Tandrel::Order> Undelivered()
    {
        std::vector<Tandrel::Order> orders;
        Sdk::Instance().Payment().LoadDropshippingOrders(
            {Forever, [&](const auto& found, auto&&...) { orders = found; }});
        StepFrames(2);
        return orders;
    }

    // The game's name is part of the signature and of the stored object's key, so it has to match
    // the "Gloamrun" that the tests below sign and hash with.
    QuorvexCloudSave Cloud{"", "Gloamrun"};
};

// Notes each invoked method and still passes it on, so the plugins' own behaviour stays as it is.
// An entry is the method's name with its arguments as JSON, as in "vibrate[20]".
struct RecordingPlugins : LocalPlugins {
    std::vector<std::string> Calls;
    // Kept from the latest Request(), so that a test can play the plugin's side and send a message
    // whenever it likes.
    Callback<const Json&> Listener;

    Json Invoke(const std::string& plugin, const std::string& method, const Json::Array& arguments) override
    {
        Calls.push_back(method + Json(arguments).ToText());
        return LocalPlugins::Invoke(plugin, method, arguments);
    }
    // Does not go on to LocalPlugins: the answer would otherwise come from there and not from the
    // test. A second request replaces the first one's callback.
    void Request(const std::string&, const std::string&, const Json::Array&, Callback<const Json&> answer) override
    {
        Listener = std::move(answer);
    }
};

} // namespace

TEST_F(Offline, TimeIsTheDevicesAndUnknownAgainWhenFocusReturns)
{
    // Launcher() only starts the synchronisation. The time counts as known from the next frame on.
    Game::Server->Launcher();
    EXPECT_FALSE(Game::Server->HasSynchronizeWebTime());
    StepFrames();
    // The clock is moved after the synchronisation, which shows that the network time runs on with
    // the device's clock and does not stand still at the moment it was learnt.
    Calendar::Advance(TimeSpan::FromMinutes(10));
    EXPECT_EQ(Game::Server->NetworkTime(), Calendar::Now());
    // The return of focus drops the known time at once, before a frame is stepped, and the frame
    // after it brings the time back.
    FrameLoop::NotifyFocus(true);
    EXPECT_FALSE(Game::Server->HasSynchronizeWebTime());
    StepFrames();
    EXPECT_TRUE(Game::Server->HasSynchronizeWebTime());
}

TEST_F(Offline, TheCloudChecksSignaturesAndOnlyAMissingSaveCountsAsNone)
{
    EXPECT_EQ(QuorvexCloudSave::Sign("ann", "Android", "Gloamrun", "up"), "5D2CFEFDC2BFE5DDA4683FE5B9CF1846");
    const HttpForm forged{{"phone", "ann"}, {"platform", "Android"}, {"game", "Gloamrun"}, {"sign", "0"}};
    const HttpResponse refusal = Await(Web::Send(HttpRequest::Post(Web::BaseAddress("") + "/cloudsave", forged)));
    EXPECT_EQ(Web::ReadCode(Web::ReadAnswer(refusal)["code"]), "2");

    // Each of these has to end as "failed" and not as "none": a caller that hears "none" takes the
    // cloud to be empty. Each also logs exactly one error.
    for (const Fault fault : {Fault::Fail, Fault::Stall, Fault::Refuse}) {
        StandIns::SetFault(StandIn::CloudSave, fault);
        EXPECT_EQ(Search(Cloud), "failed");
        EXPECT_THAT(Errors.Take(), ElementsAre("连接云存档服务器失败"));
    }
    StandIns::SetFault(StandIn::CloudSave, Fault::None);
    // With the fault gone the same search finds an empty cloud, and that logs nothing: the list of
    // errors below holds only those of the two calls after it.
    EXPECT_EQ(Search(Cloud), "none");
    EXPECT_EQ(Upload(Cloud, "ann", "missing"), "failed");
    // An account id becomes part of file names, so one that holds a path is turned down with an
    // error of its own.
    EXPECT_EQ(Search(Cloud, "../ann"), "failed");
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("OSS上传失败"), HasSubstr("account id")));
}

// The upload does not look into the file, so both kinds reach bob's cloud save: one that is no
// save at all, and one that loads but belongs to ann. The search has to tell of neither as bob's
// save, and has to say in the log where it kept it.
TEST_F(Offline, ADamagedOrForeignCloudSaveIsBackedUpAndNotUsed)
{
    Files::WriteAtomically(SavePath("damaged"), "no save at all");
    for (const char* file : {"damaged", "ann"}) {
        EXPECT_EQ(Upload(Cloud, "bob", file), "uploaded");
        EXPECT_EQ(Search(Cloud, "bob"), "none");
        EXPECT_THAT(Errors.Take(), testing::Contains(HasSubstr("It is kept as")));
    }
    // The second backup must not replace the first, so both contents have to be there. The order
    // is left open because a directory is listed in no fixed order.
    std::vector<std::string> backups;
    for (const auto& entry : std::filesystem::directory_iterator(SavePath(""))) {
        if (entry.path().filename().string().starts_with("CloudSavebob"))
            backups.push_back(Files::Read(entry));
    }
    EXPECT_THAT(backups, testing::UnorderedElementsAre("no save at all", Files::Read(SavePath())));
}

// The cloud holds "Ann" and the local copy is then rewritten as "Annie", so the name that a search
// finds tells which of the two it came from.
TEST_F(Offline, ACopyOfTheLastUploadThatCannotBeReadNowStaysAndNoDownloadGoesOverIt)
{
    EXPECT_EQ(Upload(Cloud), "uploaded");
    Player().PlayerName = "Annie";
    ASSERT_TRUE(UserDataFile::Save(QuorvexCloudSave::LocalCopyName("ann"), Player()));
    const std::string path = SavePath(QuorvexCloudSave::LocalCopyName("ann"));
    const std::string copy = Files::Read(path);
    const auto found = [this](std::shared_ptr<UserData> save) { Heard += save ? save->PlayerName : "none"; };
    // Each way makes opening the copy fail only while During() runs, so both reads have to happen
    // inside it. "none" stands before " unreadable", which means that the search called back at
    // once and did not wait for a frame.
    for (const FailingOpen& way : FailingOpens()) {
        // As the phone's page asks, and as the login's search reads it.
        way.During(path, [&] {
            Cloud.CheckCloudSaveData("ann", {Forever, found}, Note("failed"));
            if (UserDataFile::LoadOwn(SaveFile::Copy, "ann").State == SaveComponent::FileState::Unreadable)
                Heard += " unreadable";
        });
        EXPECT_EQ(Outcome(), "none unreadable") << way.Error;
        // One error for each of the two reads, both giving the cause of the failed open.
        EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr(way.Error), HasSubstr(way.Error)));
        EXPECT_EQ(Files::Read(path), copy) << way.Error;
    }
    // "Annie" and not "Ann": the copy was neither replaced by a download nor passed over once it
    // can be read again.
    EXPECT_EQ(Search(Cloud), "Annie");
    // The player's save and the copy are all that the folder holds, so an unreadable copy was not
    // set aside as a damaged one would be.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(SavePath("")), {}), 2);
}

// Follows scores from the player's events to the boards and back. Names are registered first,
// since a row shows the name known for its player id.
TEST_F(Offline, BoardsRankTheBestOfWhatWasUploadedHere)
{
    // Gives back the status as text: "0" for a name that was taken on, "1" for one that another
    // player already has. Bob therefore stays without a name, and his rows below begin with the
    // colon.
    const auto rename = [](const char* id, const char* name) {
        const HttpForm form{{"playerId", id}, {"playerName", name}, {"avatar", R"({"AvatarId":3})"}, {"title", "{}"}};
        return Web::ReadCode(Web::ReadAnswer(Await(Game::Server->Post("modifyName", form)))["status"]);
    };
    EXPECT_EQ(rename("ann", "Ann"), "0");
    EXPECT_EQ(rename("bob", "Ann"), "1");

    // The configuration is handed out as const, and the cast lets the test put a single level of
    // its own in its place. The level's title is a text key in brackets, which the last board
    // shows as "Checkout".
    auto& challenges = const_cast<ChallengeLevelDatabase&>(Config<ChallengeLevelDatabase>()).Values;
    challenges = {{.LevelStyle = ChallengeLevelStyle::Normal, .LevelDatas = {{.Title = "[PurchaseSheet.Title]"}}}};
    challenges[0].LevelDatas[0].LevelConfig.Id = 77;
    const std::string timed = Ask<std::vector<TessikComicsSeverData>>("getTessikComics").at(0).LeaderBoardName;
    // A board counts as expired as long as the time is unknown, so without this line the check for
    // expired boards would fail for all four.
    Game::Server->Synchronize(Calendar::Now());
    const auto boards = Ask<std::vector<LeaderBoardType>>("getLeaderBoardType");
    ASSERT_EQ(boards.size(), 4u);
    EXPECT_TRUE(std::ranges::none_of(boards, &LeaderBoardType::IsExpired));
    EXPECT_EQ(LeaderBoards::GetLeaderBoardTypeName(boards.back()), "Checkout");

    Player().AnalyzeData.Enable = true;
    Player().UpgradeTypeTotalLevel[UpgradeType::Physique] = 4;
    // Ann scores twice, with bob in between, by changing the id on the one player object. Each
    // score goes to both boards, which rank in opposite directions.
    for (const auto& [id, score] : {std::pair("ann", "90"), {"bob", "100"}, {"ann", "95"}}) {
        Player().PlayerId = id;
        PlayerEvents::ScoreReached(timed, score);
        PlayerEvents::ScoreReached(LeaderBoards::UpgradeBoard, score);
    }
    const auto ranking = [](const std::string& board) {
        std::string text;
        for (const auto& row :
             Ask<std::vector<LeaderBoardItemData>>("getLeaderBoardInfo", {{"leaderBoardName", board}}))
            text += row.Name + ":" + row.Score + " ";
        return text;
    };
    // On the timed board less is better: of ann's 90 and 95 the 90 stays, and it stands before
    // bob's 100. On the upgrade board more is better, so the 95 stays and bob leads.
    EXPECT_EQ(ranking(timed), "Ann:90 :100 ");
    EXPECT_EQ(ranking(LeaderBoards::UpgradeBoard), ":100 Ann:95 ");
    EXPECT_EQ(ranking(LeaderBoards::HonorBoard), "");
    // The player's own record holds the last score reached, 95, even where the board kept the
    // better 90.
    EXPECT_EQ(Player().AnalyzeData.StringValue.At(timed).Value, "95");

    // The details join what came by two ways: the avatar was sent with the name, and the battle
    // configuration, with the Physique level of 4 set above, came with the score.
    const auto detail =
        Ask<LeaderBoardPlayerDetailDataMsg>("getDetailInfo", {{"leaderBoardName", timed}, {"playerId", "ann"}});
    EXPECT_EQ(detail.Avatar, R"({"AvatarId":3})");
    EXPECT_EQ(Utility::Json::ToObject<BattleConfig>(detail.BattleConfig).PhysiqueSkillLevel, 4);
}

TEST_F(Offline, BoardsExpireAfterTheirLastDayAndScoresAreWorded)
{
    // The last two values are the first and the last day, and "-1" sets no limit. "soon" is no
    // date, and a board whose first day cannot be read counts as expired.
    std::vector<LeaderBoardType> boards{
        {"A", "", "-1", "2030-03-06"}, {"B", "", "2030-03-01", "2030-03-07"}, {"C", "", "soon", "-1"}, {"D"}};
    EXPECT_TRUE(boards[3].IsExpired()) << "the time is unknown";
    // One minute before midnight on B's last day, which still belongs to it. A ended the day
    // before.
    Game::Server->Synchronize({2030, 3, 7, 23, 59});
    LeaderBoards::MoveExpiredToEnd(boards);
    // B and D are still open and keep their order. The expired ones follow, and come out as C, A
    // although they went in as A, C.
    EXPECT_EQ(boards[0].Name + boards[1].Name + boards[2].Name + boards[3].Name, "BDCA");
    // Midnight after the last day is the first moment at which B, now in front, has expired.
    Game::Server->Synchronize({2030, 3, 8});
    EXPECT_TRUE(boards[0].IsExpired());

    // The score is in milliseconds: 83450 / 1000 gives 83.45 seconds. Text that is no number comes
    // back unchanged.
    EXPECT_EQ(LeaderBoards::GetLeaderBoardRankScore("Normal", "83450"), "83.45s");
    EXPECT_EQ(LeaderBoards::GetLeaderBoardRankScore("Normal", "none"), "none");
    EXPECT_EQ(LeaderBoards::GetLeaderBoardRankScore("HonorLevel", "25"), "Honour Lv.2");
}

TEST_F(Offline, ARefusedGiftCodeReachesTheCallerToo)
{
    const auto answered = [this](int code, auto&&...) { Heard += std::to_string(code); };
    // The same code is sent twice. The first use is accepted, and the second is refused with 409,
    // which has to reach the callback and not just end the routine.
    for (const char* expected : {"200", "409"}) {
        StartRoutine(Forever, InAppPurchasingComponent::QueryLPMessage("ABCDEFGH", {Forever, answered}));
        EXPECT_EQ(Outcome(), expected);
    }
}

// Covers the ways a video can end. Each call has to end in "closed ", "error " or "gift ", since a
// caller that hears nothing would wait for good.
TEST_F(Offline, AVideoRewardsOnlyWhenWatchedAndEveryCallerHearsBack)
{
    ShowVideo();
    EXPECT_EQ(Outcome(), "error ") << "ads are not initialised";

    // The first preload is still under way, so two loads report.
    TandrelGameInit::Init();
    StepFrames();
    ShowVideo();
    ShowVideo();
    // Stops a second before the video ends, so the reward must not be there yet. Of the two calls
    // one plays and the other is told of an error.
    StepSeconds(VideoCard::Duration - 1);
    EXPECT_EQ(Outcome(), "error play ");
    TestScreen().SaveIfWanted("VideoCard");
    EXPECT_EQ(Outcome(), "reward closed ");

    // Closed before its time is up: the caller hears that it closed, but no reward.
    ShowVideo();
    Tap("VideoCard/Frame/Panel/Close");
    EXPECT_EQ(Outcome(), "play closed ");

    // The failed show's reload fails too, so the second call has to load.
    StandIns::SetFault(StandIn::AdShow, Fault::Fail);
    StandIns::SetFault(StandIn::AdLoad, Fault::Fail);
    for (int call = 0; call < 2; ++call) {
        ShowVideo();
        EXPECT_EQ(Outcome(), "error ");
    }
    // A load that never answers holds back no later video.
    StandIns::SetFault(StandIn::AdLoad, Fault::Stall);
    // The short limit ends the stalled load quickly. The setting is put back when the fixture is
    // destroyed, so it holds for the rest of this test only.
    Settings("Network").Set("TimeoutSeconds", 0.05);
    ShowVideo();
    EXPECT_EQ(Outcome(), "error ");
    StandIns::SetFault(StandIn::AdLoad, Fault::None);
    StandIns::SetFault(StandIn::AdShow, Fault::None);
    ShowVideo();
    // Runs past the end of the video, so the whole sequence lands in one string.
    StepSeconds(VideoCard::Duration + 1);
    EXPECT_EQ(Outcome(), "play reward closed ");

    Game::Ads->RemoveAds();
    ShowVideo();
    // Read without stepping a frame: with ads removed the callback runs inside the call, with
    // false, and no video opens or closes.
    EXPECT_EQ(Heard, "gift ");
}

// Follows one account id through a restart, binding and a change of account. It has to stay the
// same, and it has to serve as a player id.
TEST_F(Offline, TheGuestAccountLastsAndCanBeBoundOrLeft)
{
    EXPECT_FALSE(Accounts().CurrentUser());
    Accounts().LoginSilently();
    const std::string guest = Outcome();
    EXPECT_TRUE(UserData::IsValidPlayerId(guest));
    Restart();
    EXPECT_EQ(Accounts().CurrentUser()->sdk_account_id, guest);

    // Cancelling counts as a failed login but leaves the guest logged in, so binding can be tried
    // again.
    Accounts().ShowBindAccount();
    Tap("Cancel");
    EXPECT_EQ(Outcome(), "failed");
    EXPECT_TRUE(Accounts().IsGuest());
    Accounts().ShowBindAccount();
    Tap("Confirm");
    EXPECT_EQ(Outcome(), guest);
    EXPECT_FALSE(Accounts().IsGuest());

    // Switching logs out at once. The login page then leads back to the same id, because the
    // account has been bound by now.
    Accounts().SwitchAccount();
    EXPECT_FALSE(Accounts().CurrentUser());
    Accounts().ShowLoginPage();
    EXPECT_EQ(Outcome(), guest);
}

// An order has to outlast a restart and be offered only to the account that paid, until its
// delivery is reported.
TEST_F(Offline, APaidOrderWaitsForItsOwnAccountUntilItIsDelivered)
{
    StartSdk();
    Accounts().LoginSilently();
    Outcome();
    ASSERT_EQ(TandrelGameInit::Products->size(), 7u);
    const auto product = std::any_cast<Tandrel::Product>(TandrelGameInit::Products->at(2).UserData);
    // The check at the start of the second pass also shows that the cancelled purchase left no
    // order behind.
    for (const char* button : {"Cancel", "Confirm"}) {
        EXPECT_THAT(Undelivered(), IsEmpty());
        Sdk::Instance().Payment().Purchase(Utility::Json::ToJson(product));
        // Set after Purchase() but before the first frame, which is early enough because the end
        // is told only after a button is pressed. "finished" comes for both buttons, so it says
        // nothing about whether anything was paid.
        Sdk::Instance().Payment().OnPaymentFinished = {Forever, [this] { Heard += "finished"; }};
        StepFrames(2);
        TestScreen().SaveIfWanted("PurchaseSheet");
        Tap(button);
        EXPECT_EQ(Outcome(), "finished");
    }

    Restart();
    // A guest who was not bound does not come back through the login page: it leads to another
    // account, which sees no order. The silent login below returns to the one that paid.
    Accounts().ShowLoginPage();
    Outcome();
    EXPECT_THAT(Undelivered(), IsEmpty());
    Accounts().LoginSilently();
    Outcome();
    const std::vector<Tandrel::Order> orders = Undelivered();
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].product_id, "murkfolly.quorvex.buy3");
    // Reporting the delivery is what closes the order. Until then each query would bring it again.
    Sdk::Instance().Payment().UpdateOrderState(Utility::Json::ToJson(orders[0]), "delivery_success", {});
    EXPECT_THAT(Undelivered(), IsEmpty());
}

TEST_F(Offline, TheAgeIsAskedForUntilItIsGiven)
{
    Settings("Publisher").Set("AsksAge", true);
    TandrelGameInit::AgeWanted.Add(Note("asked"));
    TandrelGameInit::AgeLimitShouldPopup();
    EXPECT_EQ(Outcome(), "asked");
    TandrelGameInit::AgeLimitLoginAbleAndPayAble(30);
    StepFrames();
    TandrelGameInit::AgeLimitShouldPopup();
    StepFrames(2);
    // Reads Heard directly, because Outcome() would wait for a note and fail when none comes.
    EXPECT_EQ(Heard, "");
}

TEST_F(Offline, AnalyticsGoToABoundedFile)
{
    using enum gguidePara;
    // The same parameter is given twice and the event leaves no line: the file read below parses
    // as a single event, the video's.
    Analytics::EventGameGuide({{guideid, 1}, {guideid, 2}});
    Analytics::AdOffer{"shop", "货币"}.VideoEnded(true);
    const Json line = Json::Parse(Files::Read(LocalAnalytics::File()));
    EXPECT_EQ(line["event"].AsString(), "tandrel_game_show_end");
    EXPECT_EQ(line["parameters"].ToText(),
              R"({"ad_type":"激励视频","ad_position":"shop","ad_position_type":"货币","rit_id":"","result":"成功"})");

    // About a megabyte in all. The file may go past its limit by one event at most, and 11,000
    // bytes leave room for 10,000 characters and the JSON around them.
    for (int count = 0; count < 100; ++count)
        Analytics::EventGameGuide({{guidedesc, std::string(10'000, 'x')}});
    EXPECT_LT(std::filesystem::file_size(LocalAnalytics::File()), LocalAnalytics::FileSizeLimit + 11'000);
}

TEST_F(Offline, AnalyticsWaitForNoPipeAndKeepOnlyWholeLines)
{
    using enum gguidePara;
    const std::string file = LocalAnalytics::File();
    std::filesystem::create_directories(LocalAnalytics::File().parent_path());
    std::filesystem::remove(file);
    // Opening a pipe for writing normally blocks until someone opens it for reading, which would
    // hang the game if the analytics waited for that.
    ASSERT_EQ(mkfifo(file.c_str(), S_IRUSR | S_IWUSR), 0);
    // Sent from a second thread, so that this one can measure the wait.
    auto sent = std::async(std::launch::async, [] { Analytics::EventGameGuide({{guideid, 1}}); });
    // No answer in that time means it waits for a reader; one is given, so that the test ends.
    const bool returned = sent.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    if (!returned) {
        // Opening the reading end without blocking succeeds even with no writer yet, and it frees
        // the writer. Without it the future would wait for the thread and the test would never
        // end.
        const Descriptor reader(open(file.c_str(), O_RDONLY | O_NONBLOCK));
        sent.wait();
    }
    EXPECT_TRUE(returned) << "the event waited for a reader of the pipe";
    std::filesystem::remove(file);

    Analytics::EventGameGuide({{guideid, 2}});
    // Space that runs out in the middle of the next line.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Leaves room for 20 bytes, less than a line needs, so the write breaks off in the middle.
    // Only the soft limit is lowered, since a process without privileges could not raise the hard
    // one again.
    const rlimit tight{std::filesystem::file_size(file) + 20, limit.rlim_max};
    // Writing past the limit raises this signal, which by default kills the process. Once ignored,
    // the write just reports an error.
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    Analytics::EventGameGuide({{guideid, 3}});
    // The limit holds for the whole process, so it is lifted before anything else is written.
    setrlimit(RLIMIT_FSIZE, &limit);
    Analytics::EventGameGuide({{guideid, 4}});
    std::vector<std::string> guides;
    std::istringstream lines(Files::Read(file));
    for (std::string line; std::getline(lines, line);) {
        if (const Json event = Json::Parse(line); event["event"].AsString() == "tandrel_game_guide")
            guides.push_back(event["parameters"].ToText());
    }
    // Event 3 is gone entirely, and event 4 starts on a line of its own, not behind the remains of
    // 3.
    EXPECT_THAT(guides, ElementsAre(R"({"guideid":2})", R"({"guideid":4})"));

    // What a process left behind as it died while writing.
    std::ofstream(file, std::ios::app) << R"({"event":"tandrel_game_gu)";
    const std::vector<Json> events = LocalAnalytics::Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back()["parameters"].ToText(), R"({"guideid":4})");
    // The next start's first event does not run into it.
    Analytics::EventGameGuide({{guideid, 5}});
    EXPECT_EQ(LocalAnalytics::Events().back()["parameters"].ToText(), R"({"guideid":5})");
}

// Files are written to a ".tmp" draft first, so a link waiting under that name would lead the
// write to another file. The test plants one for each kind of draft and then makes the game write
// them all.
TEST_F(Offline, NoWriteFollowsALinkPlantedInTheDataFolder)
{
    namespace fs = std::filesystem;
    const TemporaryFolder outside;
    const fs::path target = outside / "target";
    // Without an end of line, which the analytics would cut off as a line that a dying process left unfinished.
    Files::WriteAtomically(target, "outside");
    const std::string cloudObject = Crypto::ToHex(Crypto::Sha256("Gloamrun/ann"));
    const std::vector<fs::path> drafts = {SavePath("ann.tmp"),
                                          SavePath("CloudSaveann.tmp"),
                                          DataFolder::Path() / "Settings.json.tmp",
                                          StandIns::Folder() / "Accounts.json.tmp",
                                          StandIns::Folder() / "Cloud" / (cloudObject + ".tmp"),
                                          DataFolder::Path() / "Persistent/ShareImage.png.tmp"};
    for (const fs::path& link : drafts) {
        fs::create_directories(link.parent_path());
        fs::create_symlink(target, link);
    }
    // The log is appended to in place and has no draft, so here the link takes the place of the
    // file itself.
    fs::create_symlink(target, LocalAnalytics::File());

    ASSERT_TRUE(UserDataFile::Save("ann", Player()));
    Game::Setting->SetInt("Flag", 1);
    EXPECT_TRUE(Game::Setting->Save());
    Accounts().LoginSilently();
    Outcome();
    EXPECT_EQ(Upload(Cloud), "uploaded");
    EXPECT_EQ(Search(Cloud), "Ann");
    Device::Share::ShareImage(Picture({4, 4}));
    Analytics::EventGameGuide({{gguidePara::guideid, 1}});

    EXPECT_EQ(Files::Read(target), "outside");
    // symlink_status looks at the link itself, where a plain exists() would follow it to the
    // target. The drafts have to be gone, whether as links or as files.
    for (const fs::path& link : drafts)
        EXPECT_FALSE(fs::exists(fs::symlink_status(link))) << link;
    // The log's link stays where it is and the event is dropped, not written through it.
    EXPECT_TRUE(fs::is_symlink(LocalAnalytics::File()));
    EXPECT_TRUE(Files::Exists(DataFolder::Path() / "Persistent/ShareImage.png"));
}

TEST_F(Offline, TheDeviceMeasuresItsNotchAndCallsItsPlugins)
{
    // An inset that the screen reports is used as it is, here 60. Without one the offset depends
    // on the shape: 1080 by 2280 gives 100, 1080 by 2340 gives 0.
    for (const auto& [height, inset, offset] : {std::tuple(2280, 0, 100), {2340, 0, 0}, {2280, 60, 60}}) {
        const TestScreen screen({1080, height}, inset);
        Device::Generation::JudgeDevice();
        EXPECT_EQ(Device::Generation::TopOffset(), offset);
    }

    const auto plugins = std::make_shared<RecordingPlugins>();
    PluginHost::Install(plugins);
    // In the first pass the vibrator is off and the ads are not initialised, so neither call may
    // reach a plugin. Init() at its end makes the second pass's calls go through, which gives the
    // order checked below.
    for (const bool isOn : {false, true}) {
        Device::SetVibratorEnabled(isOn);
        Device::Vibrator::Vibrate(20);
        QuorvexAdsSDK::ShowRewardAd("end");
        if (!isOn)
            QuorvexAdsSDK::Init(AdsPlatform::Mi, "app");
    }
    EXPECT_THAT(plugins->Calls, ElementsAre(R"(init["Mi","app"])", "vibrate[20]", R"(showRewardAd["end"])"));
    QuorvexAdsCallback::RewardVerifyCompleteCallback = {Forever, [this](const std::string& text) { Heard = text; }};
    // Plays a message from the plugin: "methodName" picks the callback and "paramList" holds its
    // arguments.
    plugins->Listener(R"({"methodName":"RewardVerifyComplete","paramList":["end"]})");
    EXPECT_EQ(Outcome(), "end");

    const TestScreen screen({90, 160});
    StartRoutine(Forever, Device::Share::ShareScreenCapture("Look", Note("shared")));
    EXPECT_EQ(Outcome(), "shared");
    // The picture goes to the clipboard as the bytes of a PNG, and its size has to be that of the
    // screen.
    EXPECT_EQ(Picture::SizeOfPng(Host::ClipboardText()), Int2(90, 160));
}
