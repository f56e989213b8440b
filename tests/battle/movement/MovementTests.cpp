/*
 * Checks movement from a single step against a wall up to crowds of hundreds, together with
 * vehicles, bullets, pushes and thrown objects. Most tests draw a map, place entities and step
 * until a condition holds, then compare positions. Walking units get their order as a target
 * component and lose it on arrival, which the tests use as the sign that a walk is over. The
 * choice of velocity is tested apart from the world, against a brute-force search.
 */
#include "battle/ai/Evaluators.h"
#include "battle/combat/Buffs.h"
#include "battle/combat/BulletComponents.h"
#include "battle/core/DamageComponents.h"
#include "battle/core/TimeSystem.h"
#include "battle/movement/MoveComponents.h"
#include "battle/movement/Paths.h"
#include "battle/movement/PermittedVelocity.h"
#include "battle/movement/VehicleComponents.h"
#include "battle/movement/WallSliding.h"
#include "engine/entities/Jobs.h"
#include "engine/entities/Transforms.h"
#include "game/support/BattleTest.h"
#include "game/support/TestMap.h"
#include "render/sprites/SpriteComponents.h"

namespace Gloamrun {
namespace {

using Testing::AddWalker;

class Movement : public Testing::BattleTest {
protected:
    Vec2 PositionOf(Entity entity) const { return world.Get<PositionData>(entity).Value; }

    // An order consists of the target and a score on the obey evaluation the walker already has.
    // The target component is removed when the order ends, so the tests wait for its absence.
    Entity Send(int teamId, Vec2 from, Vec2 to)
    {
        const Entity unit = AddWalker(world, teamId, from);
        world.Add(unit, ActionTrend{{to, 0}});
        world.Get<ObeyEvaluate>(unit).Score = 1.5f;
        return unit;
    }

    // Two teams that press through one another and through one gap.
    void StartCrowd(int size)
    {
        std::vector<std::string> rows(12, ".....#......");
        // Opens a gap two cells high, y 5 to 7, in the wall at x 5. Everyone starts to the left of
        // it with a goal on the right.
        rows[5] = rows[6] = "............";
        Testing::SetMap(world, rows);
        // A fixed seed gives the same starts and goals on every call, which comparing whole runs
        // depends on.
        JobRandom random(3);
        for (int index = 0; index < size; ++index) {
            const Vec2 start{random.NextFloat(1, 4), random.NextFloat(1, 11)};
            Send(index % 2, start, {10.5f, random.NextFloat(1, 11)});
        }
    }

    // Lists the positions in the order of the query, so two lists can be compared only while the
    // same units exist in the same order.
    std::vector<Vec2> Positions()
    {
        std::vector<Vec2> positions;
        world.Query<const PositionData>().All<UnitData>().ForEach(
            [&](const PositionData& position) { positions.push_back(position.Value); });
        return positions;
    }
};

TEST_F(Movement, AStepSlidesAlongWallsAndStopsInCornersAndAtTheEdge)
{
    // The first row is the top of the map, so the blocked row is at y 2 to 3.
    Testing::SetMap(world, {"###", "..#", "..#"});
    // The step would end at x 2.25 inside the wall, so x is kept and y still advances by 0.5.
    EXPECT_EQ(ComputePosWithBlock({1.5f, 0.25f, 4}, {0.75f, 0.5f}), Vec3(1.5f, 0.75f, 4));
    // Both x and y would end at 2.25 in blocked cells, so nothing is left to slide along.
    EXPECT_EQ(ComputePosWithBlock({1.5f, 1.5f, 4}, {0.75f, 0.75f}), Vec3(1.5f, 1.5f, 4));
    // Leaving the map cancels the whole step: y stays at 0.5 although 0.75 would be free.
    EXPECT_EQ(ComputePosWithBlock({0.5f, 0.5f, 4}, {-0.75f, 0.25f}), Vec3(0.5f, 0.5f, 4));
}

TEST_F(Movement, AnOrderedUnitWalksRoundAWallAndTheOrderEnds)
{
    // Only the top row is open, so the way leads up to y 4, across and down again.
    Testing::SetMap(world, {".......", "...#...", "...#...", "...#...", "...#..."});
    const Entity zombie = Send(0, {1.5f, 0.5f}, {5.5f, 0.5f});
    ASSERT_TRUE(StepUntil([&] {
        EXPECT_TRUE(MapSystem::PathFindingGrid.GetGridObjectAt(PositionOf(zombie)).IsWalkable);
        return !world.Has<ActionTrend>(zombie);
    }));
    EXPECT_LT(glm::distance(PositionOf(zombie), {5.5f, 0.5f}), 0.6f);
    // A unit that walks towards greater x has its picture mirrored.
    EXPECT_EQ(world.Get<ScaleData>(zombie).Value.x, -1);
    Step(10);
    EXPECT_TRUE(world.Has<IdleAction>(zombie));
    // Depth follows height on the map, at a tenth of y.
    EXPECT_NEAR(world.Get<PositionData>(zombie).Value.z, PositionOf(zombie).y * 0.1f, 1e-6);
}

TEST_F(Movement, AUnitHeldUpByADoorAsksAgainAndGoesOnOnceItOpens)
{
    Testing::SetMap(world, {"..D.."});
    const Entity zombie = Send(0, {0.5f, 0.5f}, {4.5f, 0.5f});
    ASSERT_TRUE(StepUntil([&] {
        const auto* request = world.Find<PathFindingParams>(zombie);
        // A path request marked as a continuation is the sign that the unit is held up and asks
        // again.
        return request && request->Continue;
    }));
    EXPECT_LT(PositionOf(zombie).x, 2);

    QuadrantSystem::UnlockGrid(2, 0);
    // No new order is given; the one still in place has to finish by itself.
    EXPECT_TRUE(StepUntil([&] { return !world.Has<ActionTrend>(zombie); }));
}

// They meet in the middle of a cell: across a border, agents do not notice each other.
TEST_F(Movement, OnlyTeamMatesMakeWayForEachOther)
{
    Testing::SetOpenMap(world, 12, 3);
    for (const int otherTeam : {0, 1}) {
        world.DestroyAll();
        const Entity a = Send(0, {0.5f, 1.5f}, {11.5f, 1.5f});
        // The two start 0.05 apart in height, well below the 0.1 that counts as making way, and
        // meet around x 5.5, the middle of a cell.
        const Entity b = Send(otherTeam, {10.5f, 1.55f}, {0.5f, 1.5f});
        float widestBerth = 0;
        ASSERT_TRUE(StepUntil([&] {
            widestBerth = std::max(widestBerth, std::abs(PositionOf(a).y - PositionOf(b).y));
            return !world.Has<ActionTrend>(a) && !world.Has<ActionTrend>(b);
        }));
        // Works in both directions: team mates must swerve, and opponents must not.
        EXPECT_EQ(widestBerth > 0.1f, otherTeam == 0) << widestBerth;
    }
}

TEST(PermittedVelocity, IsAsGoodAsTheBestOfAllSampledVelocities)
{
    constexpr float MaxSpeed = 2;
    JobRandom random(9);
    const auto randomPoint = [&](float range) {
        return Vec2{random.NextFloat(-range, range), random.NextFloat(-range, range)};
    };
    for (int round = 0; round < 300; ++round) {
        std::vector<ORCALine> lines;
        for (int count = round % 4; count > 0; --count)
            lines.push_back({glm::normalize(randomPoint(1)), randomPoint(2)});
        // Two opposite lines can leave no velocity that satisfies both, which tests the choice of
        // the least bad one. This round has three lines, so the second one exists.
        if (round % 8 == 3)
            lines[1].Dir = -lines[0].Dir;
        // The largest breach of any line, or 0 when all are kept or there are none.
        const auto worstViolation = [&](Vec2 velocity) {
            float worst = 0;
            for (const ORCALine& line : lines)
                worst = std::max(worst, line.Violation(velocity));
            return worst;
        };

        // Can be faster than the limit, so the answer often has to be cut back to the maximum
        // speed.
        const Vec2 preferred = randomPoint(3);
        const Vec2 chosen = FindPermittedVelocity(lines, MaxSpeed, preferred);
        ASSERT_LE(glm::length(chosen), MaxSpeed + 1e-3f);
        for (int sample = 0; sample < 2000; ++sample) {
            // Drawn from a square, so points in its corners beyond the speed limit are skipped.
            const Vec2 other = randomPoint(MaxSpeed);
            if (glm::length(other) > MaxSpeed)
                continue;
            ASSERT_LE(worstViolation(chosen), worstViolation(other) + 1e-3f) << round;
            // Closeness to the preferred velocity is compared only with samples that break no
            // line, since keeping the lines comes first.
            if (worstViolation(other) == 0)
                ASSERT_LE(glm::distance(chosen, preferred), glm::distance(other, preferred) + 1e-3f) << round;
        }
    }
}

TEST_F(Movement, APausedCrowdStandsStillAndGoesOnAfterwards)
{
    StartCrowd(300);
    Step(40);
    const std::vector<Vec2> before = Positions();

    TimeSystem::Pause();
    Step(300);
    EXPECT_EQ(Positions(), before);
    world.Query<const ORCAAgent, const SpeedData>().ForEach([](const ORCAAgent& agent, const SpeedData& speed) {
        // A division by the zero time that passes during a pause would show up here. If either
        // part is infinite or not a number, the sum is not finite.
        EXPECT_TRUE(std::isfinite(agent.velocity_.x + agent.velocity_.y));
        EXPECT_EQ(speed.SpeedTest, 0);
    });

    TimeSystem::Resume();
    Step(30);
    EXPECT_NE(Positions(), before);
    for (const Vec2 position : Positions())
        EXPECT_TRUE(MapSystem::PathFindingGrid.GetGridObjectAt(position).IsWalkable);
}

TEST_F(Movement, ACrowdEndsUpAlikeOnAnyNumberOfThreads)
{
    std::vector<std::vector<Vec2>> outcomes;
    for (const int threads : {1, 2, 8}) {
        Jobs::SetThreadCount(threads);
        world.DestroyAll();
        // Each run must begin from the same random state instead of where the previous run
        // stopped.
        world.Reseed(4);
        StartCrowd(700);
        Step(90);
        outcomes.push_back(Positions());
    }
    // Compared exactly. Sums of floats depend on their order, so the order in which units affect
    // each other must not vary with the threads.
    EXPECT_EQ(outcomes[0], outcomes[1]);
    EXPECT_EQ(outcomes[0], outcomes[2]);
}

TEST_F(Movement, VehiclesWrapAndBulletsEndAtTheirRangeOrTheEdge)
{
    Testing::SetOpenMap(world, 10, 10);
    const auto launch = [&](auto kind) {
        return world.Create(kind, PositionData{{1, 5, 0}}, DirectionData{{1, 0, 0}}, SpeedData(10, {1, 5, 0}));
    };
    const Entity car = launch(VehicleData{});
    world.Add(car, EightDir{.Right = {.Scale = {7, 7, 7}}});
    world.Add<SpriteUv>(car);
    // Starts at x 1 and ends near x 4. The other shot has the same speed and no limit, given as
    // -1, so it serves to measure where the short one ended.
    const Entity shortShot = launch(BulletData{.MaxDistance = 3});
    const Entity longShot = launch(BulletData{.MaxDistance = -1});

    ASSERT_TRUE(StepUntil([&] { return !world.Exists(shortShot); }));
    EXPECT_NEAR(PositionOf(longShot).x, 4.2f, 0.2f);
    EXPECT_EQ(world.Get<SpriteUv>(car).QuadScale.x, 7);
    ASSERT_TRUE(StepUntil([&] { return !world.Exists(longShot); }));
    // The car has kept pace with the long shot, so it crosses the edge at the same time and is set
    // to exactly x 0, without carrying over the excess.
    EXPECT_EQ(PositionOf(car), Vec2(0, 5));
}

TEST_F(Movement, PushesAddUpAndFadeButDoNotMoveTheDizzy)
{
    Testing::SetOpenMap(world, 10, 10);
    const Entity pushed = AddWalker(world, 0, {1, 1});
    const Entity dizzy = AddWalker(world, 0, {1, 8});
    world.Add(dizzy, Dizziness{.Time = 100});
    // Both pushes act at once, each along its own axis, so they can be measured separately.
    for (const Entity unit : {pushed, dizzy})
        world.Add(unit, Buffer<ForceBuffer>{{0.3f, {1, 0, 0}}, {0.2f, {0, 1, 0}}});

    ASSERT_TRUE(StepUntil([&] { return world.Get<Buffer<ForceBuffer>>(pushed).empty(); }));
    // The distance grows with the square of the strength, as with a push that fades at a steady
    // rate: 0.3 against 0.2 gives 2.25 times the way, 2.7 against 1.2.
    EXPECT_NEAR(PositionOf(pushed).x, 1 + 2.7f, 0.2f);
    EXPECT_NEAR(PositionOf(pushed).y, 1 + 1.2f, 0.2f);
    EXPECT_EQ(PositionOf(dizzy), Vec2(1, 8));
}

TEST_F(Movement, AThrownObjectLandsOnlyWhileFalling)
{
    // Starts at height 0, below the ground at 1, and so passes that height while rising, near x
    // 0.5. Landing near 1.6 shows that this first crossing was ignored.
    const Entity stone = world.Create(PositionData{}, Parabolic{{2, 5, 0}}, GroundY{1});
    ASSERT_TRUE(StepUntil([&] { return world.Has<IsHit>(stone); }));
    const Vec2 landing = PositionOf(stone);
    EXPECT_NEAR(landing.x, 1.6f, 0.15f);
    Step(5);
    EXPECT_EQ(PositionOf(stone), landing);
}

} // namespace
} // namespace Gloamrun
