/*
 * Checks how a finished challenge run updates the stored best, which is kept as text: milliseconds
 * for timed levels, waves for endless ones.
 */
#include "levels/challenge/ChallengeLevelPanel.h"
#include "levels/challenge/ChallengeRun.h"

#include <gtest/gtest.h>

namespace {

using namespace Gloamrun;

TEST(ChallengeRecords, ATimedBestIsTheShortestTimeInMilliseconds)
{
    ChallengeLevelState state{.LevelStyle = ChallengeLevelStyle::Normal,
                              .ChallengeProgress = {TessikComics::UnbeatenTime}};
    // 83.4567 s is 83456.7 ms, which rounds to 83457.
    EXPECT_TRUE(ChallengeRun::CheckNeedUpdateNormalLeaderBoard(state, 83.4567f));
    EXPECT_EQ(state.ChallengeProgress.Progress, "83457");
    EXPECT_EQ(ChallengeLevelPanel::GetStyleUnit(state.ChallengeProgress.Progress, ChallengeLevelStyle::Normal),
              "83.457s");
    EXPECT_FALSE(ChallengeRun::CheckNeedUpdateNormalLeaderBoard(state, 90));
    // Equal to the stored 83457 ms, and a tie is no new best.
    EXPECT_FALSE(ChallengeRun::CheckNeedUpdateNormalLeaderBoard(state, 83.457f));
    EXPECT_EQ(state.ChallengeProgress.Progress, "83457");
    // Halves go to the even number.
    EXPECT_TRUE(ChallengeRun::CheckNeedUpdateNormalLeaderBoard(state, 0.0625f));
    // 0.0625 has an exact binary form, so 62.5 ms is a true half and not the work of float error.
    EXPECT_EQ(state.ChallengeProgress.Progress, "62");
}

TEST(ChallengeRecords, AnEndlessBestIsTheMostWavesAndTheRunStartsAgainFromNothing)
{
    ChallengeLevelState state{
        .LevelStyle = ChallengeLevelStyle::EndLess, .CurrentProgress = 7, .ChallengeProgress = {"7"}};
    // Seven waves merely tie with the stored seven; the run's count is cleared all the same.
    EXPECT_FALSE(ChallengeRun::CheckNeedUpdateEndlessLeaderBoard(state));
    EXPECT_EQ(state.CurrentProgress, 0);
    state.CurrentProgress = 8;
    EXPECT_TRUE(ChallengeRun::CheckNeedUpdateEndlessLeaderBoard(state));
    EXPECT_EQ(state.ChallengeProgress.Progress, "8");
    EXPECT_EQ(state.CurrentProgress, 0);
}

} // namespace
