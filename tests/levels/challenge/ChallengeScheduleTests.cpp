/*
 * Checks the challenge schedule from its JSON text to the player's stored states, with a fixed
 * moment as the present. `Record` and `Schedule` write the text and pass it through the real
 * `Read`. The reconciling tests call `CheckDicNeedUpdate` once to fill an empty store, then again
 * with another schedule to see which best results survive. The last tests cover records and daily
 * rewards without a schedule.
 */
#include "levels/challenge/ChallengeLevelPanel.h"
#include "levels/challenge/ChallengeRun.h"
#include "levels/challenge/ChallengeSchedule.h"

#include <gtest/gtest.h>

namespace {

using namespace Gloamrun;
using namespace Gloamrun::ChallengeSchedule;

const DateTime Now = DateTime(2025, 6, 9) + TimeSpan::FromHours(10);

std::string Record(const std::string& id, const std::string& type, const std::string& endTime)
{
    // Values go in unescaped, so they must not contain quotes or backslashes.
    return R"({"LevelID":")" + id + R"(","ComicsType":")" + type + R"(","LeaderBoardName":")" + id +
           R"( LeaderBoard","StartTime":"2025-06-01","EndTime":")" + endTime + R"("})";
}

std::vector<Entry> Schedule(std::initializer_list<std::string> records)
{
    std::string answer = "[";
    for (const std::string& record : records)
        answer += (answer.size() > 1 ? "," : "") + record;
    return Read(answer + "]").value();
}

TEST(ChallengeSchedule, CountsTheLastDayAsOpen)
{
    // From ten o'clock on the 9th, the start of the 11th is 38 hours off and counts as 2 days,
    // that of the 10th 14 hours off and counts as 1. The 9th still counts as 1 though it began ten
    // hours ago. A past or unreadable date gives 0, which means closed.
    const struct {
        const char* EndTime;
        int Days;
    } cases[] = {{"2025-06-09", 1},
                 {"2025-06-10", 1},
                 {"2025-06-11", 2},
                 {"2025-06-08", 0},
                 {"2024-01-01", 0},
                 {"09.06.2025", 0},
                 {"", 0}};
    for (const auto& [endTime, days] : cases)
        EXPECT_EQ(GetContinueDayForStringEndTime(endTime, Now), days) << endTime;

    const std::vector<Entry> schedule = Schedule({Record("9001", "Normal", "2025-06-11")});
    EXPECT_EQ(GetContinueDayForLevelID(schedule, 9001, Now), 2);
    // A level that the schedule does not name counts as open for one day, not as closed.
    EXPECT_EQ(GetContinueDayForLevelID(schedule, 4242, Now), 1);
}

TEST(ChallengeSchedule, LeavesOutRecordsThatCannotBeRead)
{
    // Dropped are "nine", which is no number, "someday", which is no date, and the second 9001,
    // since the first readable record of an id wins. The unknown type "Comic" is kept as Normal.
    // The first 9101 fell out for its date and so does not block the later one.
    const std::vector<Entry> schedule =
        Schedule({Record("9001", "Normal", "2025-06-20"), Record("nine", "Normal", "2025-06-20"),
                  Record("9101", "EndLess", "someday"), Record("9001", "EndLess", "2025-06-21"),
                  Record("9102", "Comic", "2025-06-20"), Record("9101", "EndLess", "2025-06-22")});
    ASSERT_EQ(schedule.size(), 3u);
    EXPECT_EQ(schedule[0].LevelId, 9001);
    EXPECT_EQ(schedule[0].Style, ChallengeLevelStyle::Normal);
    EXPECT_EQ(schedule[1].LevelId, 9102);
    EXPECT_EQ(schedule[1].Style, ChallengeLevelStyle::Normal);
    EXPECT_EQ(schedule[2].LevelId, 9101);
    EXPECT_EQ(schedule[2].Style, ChallengeLevelStyle::EndLess);

    // An answer that is not a list of records gives no value at all, unlike the empty list below,
    // so a caller can tell a failed answer from an empty schedule.
    for (const char* answer : {"", "null", "{\"LevelID\":\"9001\"}", "<html>", "[1, 2]"})
        EXPECT_FALSE(Read(answer).has_value()) << answer;
    EXPECT_TRUE(Read("[]").value().empty());
}

class Reconciling : public testing::Test {
protected:
    void SetUp() override
    {
        // `Comics` is empty here, so this call enters both levels. The results are planted
        // afterwards, because entering a new level resets them.
        CheckDicNeedUpdate(Comics,
                           Schedule({Record("1", "Normal", "2025-06-20"), Record("2", "EndLess", "2025-06-20")}), Now);
        Comics.ChallengeLevelDic[1].ChallengeProgress.Progress = "42000";
        Comics.ChallengeLevelDic[2].ChallengeProgress.Progress = "9";
    }

    std::string Best(int id) { return Comics.ChallengeLevelDic.Find(id)->ChallengeProgress.Progress; }

    TessikComics Comics;
};

TEST_F(Reconciling, KeepsBestResultsWhileEveryLevelIsKnownAndOpen)
{
    EXPECT_EQ(Comics.ChallengeLevelDic.Find(1)->LevelEndTime, "2025-06-20");
    EXPECT_EQ(Comics.ChallengeLevelDic.Find(2)->LeaderBoardName, "2 LeaderBoard");

    // The same levels in another order: states are matched by id, not by place.
    CheckDicNeedUpdate(Comics, Schedule({Record("2", "EndLess", "2025-06-20"), Record("1", "Normal", "2025-06-20")}),
                       Now);
    EXPECT_EQ(Best(1), "42000");
    EXPECT_EQ(Best(2), "9");

    // A level that the schedule no longer names stays listed.
    CheckDicNeedUpdate(Comics, Schedule({Record("1", "Normal", "2025-06-20")}), Now);
    EXPECT_EQ(Comics.ChallengeLevelDic.size(), 2u);
}

TEST_F(Reconciling, ANewLevelRestartsEveryState)
{
    CheckDicNeedUpdate(Comics,
                       Schedule({Record("1", "Normal", "2025-06-20"), Record("2", "EndLess", "2025-06-20"),
                                 Record("3", "Normal", "2025-06-20")}),
                       Now);
    // Level 3 is new to the store, and that alone also wipes the 42000 and the 9 of the other two.
    EXPECT_EQ(Best(1), NoNormalResult);
    EXPECT_EQ(Best(2), NoEndLessResult);
    EXPECT_EQ(Best(3), NoNormalResult);
}

TEST_F(Reconciling, AClosedLevelLeavesTheBestOfThoseStillOpen)
{
    // Level 2 ended on the 8th, the day before `Now`, so it is closed and loses its 9.
    CheckDicNeedUpdate(Comics, Schedule({Record("1", "Normal", "2025-06-20"), Record("2", "EndLess", "2025-06-08")}),
                       Now);
    EXPECT_EQ(Best(1), "42000");
    EXPECT_EQ(Best(2), NoEndLessResult);
    // Showing the page again changes nothing more.
    Comics.ChallengeLevelDic[2].ChallengeProgress.Progress = "3";
    CheckDicNeedUpdate(Comics, Schedule({Record("1", "Normal", "2025-06-20"), Record("2", "EndLess", "2025-06-08")}),
                       Now);
    EXPECT_EQ(Best(1), "42000");
}

TEST(ChallengeRecords, ATimedBestIsTheShortestTimeInMilliseconds)
{
    // Begins with the value that a reset leaves, so the first time after a reset must count as a
    // best.
    ChallengeLevelState state{.LevelStyle = ChallengeLevelStyle::Normal, .ChallengeProgress = {NoNormalResult}};
    EXPECT_TRUE(ChallengeRun::CheckNeedUpdateNormalLeaderBoard(state, 83.4567f));
    EXPECT_EQ(state.ChallengeProgress.Progress, "83457");
    EXPECT_EQ(ChallengeLevelPanel::GetStyleUnit(state.ChallengeProgress.Progress, ChallengeLevelStyle::Normal),
              "83.457s");
    EXPECT_FALSE(ChallengeRun::CheckNeedUpdateNormalLeaderBoard(state, 90));
    EXPECT_FALSE(ChallengeRun::CheckNeedUpdateNormalLeaderBoard(state, 83.457f));
    EXPECT_EQ(state.ChallengeProgress.Progress, "83457");
    // Halves go to the even number.
    EXPECT_TRUE(ChallengeRun::CheckNeedUpdateNormalLeaderBoard(state, 0.0625f));
    EXPECT_EQ(state.ChallengeProgress.Progress, "62");
}

TEST(ChallengeRecords, AnEndlessBestIsTheMostWavesAndTheRunStartsAgainFromNothing)
{
    ChallengeLevelState state{
        .LevelStyle = ChallengeLevelStyle::EndLess, .CurrentProgress = 7, .ChallengeProgress = {"7"}};
    EXPECT_FALSE(ChallengeRun::CheckNeedUpdateEndlessLeaderBoard(state));
    EXPECT_EQ(state.CurrentProgress, 0);
    state.CurrentProgress = 8;
    EXPECT_TRUE(ChallengeRun::CheckNeedUpdateEndlessLeaderBoard(state));
    EXPECT_EQ(state.ChallengeProgress.Progress, "8");
    EXPECT_EQ(state.CurrentProgress, 0);
}

TEST(ChallengeRecords, TheDailyRewardOfAStyleIsClaimedOnceAfterAStart)
{
    OrderedMap<ChallengeLevelStyle, TessikComicDaily> dailies;
    EXPECT_FALSE(ChallengeRun::TryClaimDailyReward(dailies, ChallengeLevelStyle::Normal));
    ChallengeRun::CheckIsFirstChallenge(dailies, ChallengeLevelStyle::Normal);
    // The start was made in Normal, and it earns nothing in the other style.
    EXPECT_FALSE(ChallengeRun::TryClaimDailyReward(dailies, ChallengeLevelStyle::EndLess));
    EXPECT_TRUE(ChallengeRun::TryClaimDailyReward(dailies, ChallengeLevelStyle::Normal));
    // A second start in the claimed style does not bring the reward back.
    ChallengeRun::CheckIsFirstChallenge(dailies, ChallengeLevelStyle::Normal);
    EXPECT_FALSE(ChallengeRun::TryClaimDailyReward(dailies, ChallengeLevelStyle::Normal));
}

} // namespace
