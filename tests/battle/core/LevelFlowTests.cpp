/*
 * Follows a level from the request to start it through loading to its opening, and checks when the
 * alert counts an attack. The level tests count openings through a callback and step time around
 * the one-second mark. State left by an earlier battle is planted first, because part of it is
 * static and outlives a level.
 */
#include "battle/ai/Actions.h"
#include "battle/core/AlertSystem.h"
#include "battle/core/LevelSystem.h"
#include "game/CenterControlComponent.h"
#include "game/support/FightTest.h"
#include "game/support/HudTest.h"
#include "support/TestContent.h"

namespace Gloamrun {
namespace {

using Testing::StepSeconds;
using Testing::StepUntil;

// The members are initialised in the order they are declared, so the world must stay above the
// level system that is taken from it.
class LevelFlowTest : public Testing::HudTest {
protected:
    void StartLevel()
    {
        Testing::MountTestContent();
        Level.Scene = "Test/Yard";
        Level.GoldStage = Level.SliverStage = Level.CopperStage = std::nullopt;
        levels.StartLevel(Level, {.OnBeforeStart = {Forever, [this] { ++starts; }}}, "normal");
    }

    LevelDataConfig Level;
    World& world = BattleWorld();
    LevelSystem& levels = world.System<LevelSystem>();
    int starts = 0;
};

TEST_F(LevelFlowTest, ALevelOpensASecondAfterItsMapWithAFreshBattle)
{
    Level.DefaultAlertValue = 2;
    // Stale values, each different from what a fresh battle must show.
    LevelSystem::DeadCount = 9;
    LevelSystem::LevelAnalyzeData = LevelSystem::AnalyzeData{.SummonCount = 4};
    Player().SetCurrencyValue(CurrencyType::Energy, 1);
    StartLevel();
    StepSeconds(0.9);
    EXPECT_EQ(starts, 0);

    // With the 0.9 seconds before, the opening has to fall between 0.9 and 1.2 seconds.
    ASSERT_TRUE(StepUntil([this] { return starts == 1; }, 0.3));
    EXPECT_TRUE(CenterControlComponent::IsInLevel);
    EXPECT_EQ(LevelSystem::DeadCount, 0);
    EXPECT_EQ(LevelSystem::LevelAnalyzeData->SummonCount, 0);
    EXPECT_EQ(world.System<AlertSystem>().AlertStatus.Value, 2);
    EXPECT_EQ(Player().GetCurrencyValue(CurrencyType::Energy), Player().GetStatValue(StatType::InitialEnergy));
}

TEST_F(LevelFlowTest, ALevelThatIsEndedWhileLoadingNeverOpens)
{
    StartLevel();
    StepSeconds(0.5);
    levels.EndLevel(nullptr);
    // Long enough for the cancelled opening to have come, had it still been pending.
    StepSeconds(2);
    EXPECT_EQ(starts, 0);
}

using AlertTest = Testing::FightTest;

TEST_F(AlertTest, OnlyAnAttackOnAnAlertLevelUsesUpTheCallToThePolice)
{
    AlertSystem& alert = world.System<AlertSystem>();
    alert.ResetAlert(2);
    // The high health of both sides keeps the fight going through all the phases.
    const Entity guard = SetHp(Arm(Spawn(Townsperson, {5, 5}), Pistol), 1000);
    StepSeconds(1);
    EXPECT_FALSE(alert.AlertStatus.IsExecuteLevel2Action);

    alert.ResetAlert(1);
    SetHp(Spawn(Shambler, {7, 5}), 1000);
    ASSERT_TRUE(StepUntil([&] { return world.Has<AttackAction>(guard); }));
    Step();
    EXPECT_FALSE(alert.AlertStatus.IsExecuteLevel2Action);

    // The guard is still attacking from the phase before, so raising the level is all that was
    // missing.
    alert.ResetAlert(2);
    Step();
    EXPECT_TRUE(alert.AlertStatus.IsExecuteLevel2Action);
}

} // namespace
} // namespace Gloamrun
