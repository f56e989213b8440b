/*
 * Plays chart commands that load a level, tap a lot of the base or animate the map, each in the
 * real place that it acts on. Every test first skips to that place, then plays a chart, steps the
 * game and compares the state that the command should have changed or kept.
 */
#include "battle/core/BattleWorld.h"
#include "battle/core/LevelSystem.h"
#include "config/levels/LevelDataConfig.h"
#include "engine/flowchart/Flowchart.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Template.h"
#include "game/CenterControlComponent.h"
#include "game/LevelScene.h"
#include "game/support/GameTest.h"
#include "levels/goals/GoalComponent.h"
#include "meta/base/MotherBaseController.h"
#include "player/UserData.h"

namespace Testing {
namespace {

using namespace Gloamrun;

// The commands that need the real level map, base or battle around them.
class StoryInGame : public GameTest {
protected:
    static Handle<SceneObject> Play(const std::string& blocks, SceneObject* parent = nullptr)
    {
        return Template::FromData(Json::Parse(R"({"Flowchart": {"Blocks": {"Start": )" + blocks + "}}}"), "test")
            ->Instantiate(parent);
    }

    // The goal may have no level data yet while a level loads, so that is tested before the id is
    // read. This makes it fit for polling with StepUntil.
    static bool IsPlaying(int levelId)
    {
        return CenterControlComponent::IsLevelStart && Game::Goal->LevelDataConfig &&
               Game::Goal->LevelDataConfig->Id == levelId;
    }
};

TEST_F(StoryInGame, ALevelOfTwoMapsKeepsOneClockAndOneSetOfStatistics)
{
    SkipToLevel(2);
    ASSERT_TRUE(StepUntil([] { return IsPlaying(2); }));
    StepSeconds(2);
    // Marks the statistics with known values, so that a fresh set made for the second map would
    // show. The summons must still be exactly 42, while kills and times may grow as the battle
    // goes on.
    LevelSystem::LevelAnalyzeData->SummonCount = 42;
    LevelSystem::LevelAnalyzeData->KillCount = 5;
    const float clock = Game::Goal->LevelTime;
    const float total = LevelSystem::LevelAnalyzeData->TotalTime;
    EXPECT_GT(total, 1);

    // A story placed in the first map goes with it.
    Play(R"([{"LoadLevel": 3}, "DestroySelf"])", BattleWorld().System<LevelSystem>().CurrentMap.Get());
    ASSERT_TRUE(StepUntil([] { return IsPlaying(3); }));
    WaitToBeAt("level");
    EXPECT_EQ(LevelSystem::LevelAnalyzeData->SummonCount, 42);
    EXPECT_GE(LevelSystem::LevelAnalyzeData->KillCount, 5);
    EXPECT_GE(LevelSystem::LevelAnalyzeData->TotalTime, total);
    EXPECT_GE(Game::Goal->LevelTime, clock);

    // The command fails with one error, yet the chart carries on to its end.
    const Handle mapless = Play(R"([{"LoadLevel": 9999}, "DestroySelf"])");
    StepFrames(3);
    EXPECT_FALSE(mapless);
    EXPECT_TRUE(IsPlaying(3)) << "a level that is not there leaves this one running";
    EXPECT_EQ(Errors.Take().size(), 1u);
}

TEST_F(StoryInGame, TheStoryTapsALotOfTheBaseAndClosesWhatItOpened)
{
    SkipToBase();
    Player().EnableArea(MotherBaseAreaSwitchType::BloodBuilding);
    MotherBaseController::Current()->RefreshMotherBase();
    StepFrames(2);
    const Handle chart = Play(R"([{"ControlMotherBaseMaterialShow": null, "BuildingType": "BloodBuilding",
        "IsShow": true}, {"Wait": 3}, {"ControlMotherBaseMaterialShow": null, "IsShow": false}, "DestroySelf"])");
    ASSERT_TRUE(StepUntil([] { return SceneObject::FindAnywhere("BulidingDataDialog") != nullptr; }, 3));
    EXPECT_TRUE(chart);
    // Outlasts the chart's wait of 3 seconds, which had kept the dialog open long enough to be
    // seen.
    StepSeconds(4);
    EXPECT_FALSE(chart);
    EXPECT_FALSE(SceneObject::FindAnywhere("BulidingDataDialog"));
}

TEST_F(StoryInGame, TheMapPlaysItsUnlockAnimation)
{
    SkipToMap();
    const Animator& animator = *Game::CenterControl->LevelScene->UnlockMapAnimator;
    // Checked beforehand, so that Chapter3 below is a change made by the command.
    EXPECT_EQ(animator.CurrentState(), "Chapter1");
    Play(R"([{"PlayLevelSceneUnlockAnimator": "Chapter3"}, "DestroySelf"])");
    StepFrames(3);
    EXPECT_EQ(animator.CurrentState(), "Chapter3");
}

} // namespace
} // namespace Testing
