// Every answer that the game reads from a server, in the forms that a broken or hostile server sends: markup in names,
// numbers beyond any range, dates that are none, fields of the wrong kind and text that is no JSON. Reading one may
// log, but it changes nothing that the player has saved and throws nothing.

#include "framework/utility/Json.h"
#include "meta/phone/LeaderBoardPanel.h"
#include "meta/store/Purchases.h"
#include "online/LeaderBoards.h"
#include "online/OnlineTest.h"
#include "online/PluginHost.h"
#include "online/TandrelGameInit.h"
#include "online/local/LocalPlugins.h"
#include "player/progress/AchievementBase.h"
#include "player/progress/PictorialBook.h"
#include "player/progress/Quest.h"
#include "ui/dialogs/LeaderBoardItems.h"
#include "ui/dialogs/LeaderBoardPlayerDetailDialog.h"
#include "ui/dialogs/RegisterAccountDialog.h"

using namespace Testing;
using Tandrel::Order;

namespace {

const std::string Markup = R"(<color=red><size=400>Ann</size></color>)";
// Too large for a 64-bit integer. Kept as text, so a body can hold it either bare or in quotes.
const std::string Huge = "99999999999999999999999";

// The result carries its own quotes, so it is joined into a body without adding any.
std::string Escaped(const std::string& text)
{
    return Engine::Json(text).ToText();
}

// What the game does with each answer, as far as the answer reaches.
void ReadBoards(const std::string& body)
{
    // The results are dropped; the calls are there to make the game use the dates and names it has
    // just read.
    for (const LeaderBoardType& board : LeaderBoardAnswers::ReadBoards(body)) {
        board.IsExpired();
        LeaderBoardAnswers::LocalEntry(board);
    }
}

// Looks up the player "ann", whom some bodies contain and others do not, then turns each score
// into a rank text under every board type, whatever type the board would have.
void ReadRanks(const std::string& body)
{
    const auto ranks = LeaderBoardAnswers::ReadRanks(body);
    LeaderBoardAnswers::FindOwnRank(ranks, "ann");
    for (const LeaderBoardItemData& rank : ranks) {
        for (const char* type : {"HonorLevel", "LevelProgress", "Upgrade", "Normal", "EndLess"})
            LeaderBoards::GetLeaderBoardRankScore(type, rank.Score);
        TitleText(ReadTitle(rank.Title));
        LeaderBoardPlayerDetailDialog::HonorLevelText({.Type = "HonorLevel", .Score = rank.Score});
    }
}

// A body that cannot be read may give no detail, and then there is no title to go on with.
void ReadDetail(const std::string& body)
{
    if (const auto detail = LeaderBoardPlayerDetailData::Read(body))
        TitleText(detail->Title);
}

// Unlike the readers of boards and ranks, this one applies the answer to the player's own comics,
// so a bad entry could reach saved data.
void ReadSchedule(const std::string& body)
{
    UserData::Instance().UserWorld.TessikComics.ApplySchedule(body);
}

void ReadNameCheck(const std::string& body)
{
    EXPECT_NE(RegisterAccountDialog::ReadAnswer(HttpResponse::Ok(body)), RegisterAccountDialog::Verdict::Accepted);
}

// Parsing happens inside the reader, so an exception from it is caught by the same check as one
// from handling the orders.
void ReadOrders(const std::string& body)
{
    Purchases::HandleOrders(Utility::Json::ToObject<std::vector<Order>>(body), "", 0);
}

// The failure path: no orders, the hostile text as the message and the lowest possible int as the
// code.
void ReadOrderFailure(const std::string& body)
{
    Purchases::HandleOrders({}, body, std::numeric_limits<int>::min());
}

class HostileAnswers : public OnlineTest {
protected:
    // The plugins go in before the SDK starts and the login follows, with frames between for each
    // to finish. The server's clock is then set between the start and end dates of both levels, so
    // that the schedule is a running one.
    HostileAnswers()
    {
        PluginHost::Install(std::make_shared<LocalPlugins>());
        TandrelGameInit::Init();
        StepFrames(5);
        Tandrel::Sdk::Instance().Account().LoginSilently();
        StepFrames(4);
        Game::Server->Synchronize(DateTime{2031, 3, 10, 10});
        // Two levels on the page, one with a best result that a rebuild of the list would wipe.
        TessikComics& comics = Player().UserWorld.TessikComics;
        EXPECT_TRUE(comics.ApplySchedule(
            R"([{"LevelID":"1","ComicsType":"Normal","LeaderBoardName":"1 Normal","StartTime":"2031-03-01",)"
            R"("EndTime":"2031-03-20"},{"LevelID":"2","ComicsType":"EndLess","LeaderBoardName":"2 EndLess",)"
            R"("StartTime":"2031-03-01","EndTime":"2031-03-20"}])"));
        comics.ChallengeLevelDic.Find(1)->ChallengeProgress.Progress = "41000";
    }
};

// Compares the whole player as JSON, so a change in any saved field shows, not only in those an
// answer is about.
TEST_F(HostileAnswers, ChangeNoSavedStateAndThrowNothing)
{
    // The order bodies are matched against products, so the list of them has to exist first.
    ASSERT_TRUE(TandrelGameInit::Products);
    const struct {
        const char* Answer;
        // One signature for every reader lets a single loop run them all.
        void (*Read)(const std::string&);
        // Some values sit right at a limit: 2147483647 is the largest 32-bit integer, and
        // -2147483649 is one below the smallest. Others are nearly right, such as a level id of
        // 1.5, or a sound entry field beside a broken one. The schedules for levels 1 and 2 name
        // levels the player already has, so accepting them wrongly would touch existing progress.
        std::string Body;
    } cases[] = {
        {"getLeaderBoardType", ReadBoards, "<html><b>busy</b></html>"},
        {"getLeaderBoardType", ReadBoards,
         R"([{"Name":)" + Escaped(Markup) +
             R"(,"Type":"<i>HonorLevel</i>","StartTime":"9999-99-99","EndTime":"2031-02-30"}])"},
        {"getLeaderBoardType", ReadBoards,
         R"([{"Name":"1 Normal","Type":"Normal","StartTime":")" + Huge + R"(","EndTime":-1},{"Name":{}}])"},
        {"getLeaderBoardInfo", ReadRanks,
         R"([{"PlayerId":"ann","Name":)" + Escaped(Markup) + R"(,"Title":"{\"FirstNameIndex\":)" + Huge +
             R"(}","Score":")" + Huge + R"("}])"},
        {"getLeaderBoardInfo", ReadRanks,
         R"([{"PlayerId":"bob","Name":"Bob","Title":"{\"FirstNameIndex\":-7,\"SecondNameIndex\":2147483647}",)"
         R"("Score":"-2147483649"},{"PlayerId":"eve","Name":"","Title":"null","Score":"2147483647"}])"},
        {"getLeaderBoardInfo", ReadRanks, R"({"PlayerId":"ann","Score":[1]})"},
        {"getDetailInfo", ReadDetail,
         R"({"PlayerName":)" + Escaped(Markup) + R"(,"Avatar":"{\"AvatarId\":)" + Huge +
             R"(}","BattleConfig":"{\"Time\":)" + Huge + R"(,\"TeamConfig\":[)" + Huge + R"(]}","Title":"<b>"})"},
        {"getDetailInfo", ReadDetail, R"({"Avatar":"{\"AvatarId\":-1}","BattleConfig":"null","Rank":"first"})"},
        {"getTessikComics", ReadSchedule, "<html>"},
        {"getTessikComics", ReadSchedule,
         R"([{"LevelID":")" + Huge +
             R"(","ComicsType":"Normal","LeaderBoardName":"x","StartTime":"2031-03-01",)"
             R"("EndTime":"2031-03-20"}])"},
        {"getTessikComics", ReadSchedule,
         R"([{"LevelID":"1","ComicsType":"Normal","LeaderBoardName":)" + Escaped(Markup) +
             R"(,"StartTime":"2031-03-01","EndTime":"2031-13-45"},{"LevelID":"2","ComicsType":"<b>EndLess</b>",)"
             R"("LeaderBoardName":"y","StartTime":"2031-03-01","EndTime":"2031-03-20"}])"},
        {"getTessikComics", ReadSchedule,
         R"([{"LevelID":"1.5","ComicsType":"Normal","LeaderBoardName":"x","StartTime":"","EndTime":"2031-03-20"}])"},
        {"modifyName", ReadNameCheck, R"({"status":")" + Huge + R"("})"},
        {"modifyName", ReadNameCheck, R"({"status":"<b>0</b>"})"},
        {"modifyName", ReadNameCheck, R"({"status":-0.5})"},
        {"orders", ReadOrders,
         R"([{"order_id":)" + Escaped(Markup) + R"(,"product_id":"murkfolly.quorvex.buy)" + Huge +
             R"("},)"
             R"({"order_id":"7","product_id":)" +
             Escaped(Markup) + R"(},{"order_id":"8","product_id":""}])"},
        {"orders", ReadOrderFailure, Markup},
    };
    for (const auto& [answer, read, body] : cases) {
        SCOPED_TRACE(fmt::format("{}: {}", answer, body));
        // Taken anew for each case, so a change is blamed on the answer that caused it.
        const std::string saved = Utility::Json::ToJson(Player());
        EXPECT_NO_THROW(read(body));
        // Gives work that a reader put off to a later frame the chance to run before the player is
        // compared.
        StepFrames(3);
        EXPECT_EQ(Utility::Json::ToJson(Player()), saved);
        // Logging is allowed here, so the errors of this case are taken away before the next one
        // starts.
        Errors.Take();
    }
}

} // namespace
