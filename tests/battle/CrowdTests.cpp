/*
 * Runs a whole battle between two crowds and checks rules that must hold however the fight goes.
 * The fixture builds the map and both armies, and the tests step the world and read the level's
 * counters. One test pauses the fight midway, the other plays it out and balances the dead against
 * the risen.
 */
#include "battle/core/LevelSystem.h"
#include "battle/core/MapSystem.h"
#include "battle/core/TimeSystem.h"
#include "battle/movement/ORCAAgent.h"
#include "engine/entities/Transforms.h"
#include "game/support/FightTest.h"

namespace Gloamrun {
namespace {

// A hundred zombies fall on a hundred humans with all manner of weapons, round a wall.
class CrowdTest : public Testing::FightTest {
protected:
    CrowdTest()
    {
        std::vector<std::string> rows(30, std::string(30, '.'));
        // Rows run from the top of the map down, so the wall lies at y 14 and x 10 to 19, between
        // the two crowds.
        rows[15].replace(10, 10, 10, '#');
        Testing::SetMap(world, rows);
        constexpr int WeaponKinds = 50;
        for (int index = 0; index < 100; ++index) {
            // Twenty columns and five rows, half a unit apart. Zombies fill y 10 to 12, humans y
            // 16 to 18.
            const Vec2 offset = Vec2(index % 20, index / 20) * 0.5f;
            Spawn(Shambler, Vec2(10, 10) + offset);
            const Entity human = Spawn(Townsperson, Vec2(10, 16) + offset);
            // Every second human is armed. Their halved indices run from 0 to 49, so each weapon
            // kind appears once.
            if (index % 2 == 0)
                Arm(human, index / 2 % WeaponKinds, 10);
        }
    }

    std::vector<Vec2> UnitPositions()
    {
        std::vector<Vec2> positions;
        for (const Entity unit : world.Query<const UnitData>().Entities())
            positions.push_back(PositionOf(unit));
        return positions;
    }

    void ExpectOnlyNumbers()
    {
        world.Query<const WorldTransform>().ForEach([](const WorldTransform& transform) {
            // A failed ASSERT leaves the lambda alone, so the other entities are still checked.
            for (int column = 0; column < 4; ++column)
                ASSERT_TRUE(std::isfinite(glm::length(transform.Value[column])));
        });
        world.Query<const ORCAAgent, const SpeedData, const HPData>().ForEach(
            [](const ORCAAgent& agent, const SpeedData& speed, const HPData& health) {
                // One NaN or infinity makes the whole sum non-finite, so a single check covers all
                // three values.
                ASSERT_TRUE(std::isfinite(glm::length(agent.velocity_) + speed.SpeedTest + health.Hp.CurrentValue));
            });
    }
};

TEST_F(CrowdTest, APauseMovesNobodyAndTheFightGoesOnAfterIt)
{
    ASSERT_TRUE(Testing::StepUntil([] { return LevelSystem::DeadCount >= 3; }));
    TimeSystem::Pause();
    const std::vector<Vec2> before = UnitPositions();
    for (int frame = 0; frame < 300; ++frame) {
        Step();
        // The positions are compared exactly, so even a tiny drift during the pause fails.
        ASSERT_EQ(UnitPositions(), before) << "in paused frame " << frame;
    }
    ExpectOnlyNumbers();

    const int kills = LevelSystem::DeadCount;
    TimeSystem::Resume();
    EXPECT_TRUE(Testing::StepUntil([&] { return LevelSystem::DeadCount > kills; }));
    ExpectOnlyNumbers();
}

TEST_F(CrowdTest, TheFightIsFoughtToItsEndWithNobodyInAWall)
{
    // Every human who dies must turn, or the balance at the end would not hold.
    Player().StatValueDic[StatType::ProbabilityOfInfection] = 1;
    Player().AnalyzeData.Enable = true;
    const auto isOver = [&] {
        for (const Vec2 position : UnitPositions())
            EXPECT_TRUE(MapSystem::PathFindingGrid.GetGridObjectAt(position).IsWalkable);
        // Stopping at the first failure keeps a unit in a wall from being reported again in each
        // later frame.
        return HasFailure() || LevelSystem::EnemyCount == 0 || LevelSystem::ZombieCount == 0;
    };
    Step();
    ASSERT_TRUE(Testing::StepUntil(isOver, 180));
    // Gives the last of the fallen time to rise before the counts are compared.
    Testing::StepSeconds(6);

    EXPECT_EQ(LevelSystem::DeadCount + LevelSystem::EnemyCount, 100);
    EXPECT_GT(LevelSystem::DeadCount, 0);
    const int fallenZombies = Player().AnalyzeData.GetInt("ZombieDead");
    EXPECT_GT(fallenZombies, 0);
    // If 60 humans died and 90 zombies fell, 70 zombies must be left: 70 + 90 = 100 + 60.
    EXPECT_EQ(LevelSystem::ZombieCount + fallenZombies, 100 + LevelSystem::DeadCount) << "Every human rises once.";
    ExpectOnlyNumbers();
}

} // namespace
} // namespace Gloamrun
