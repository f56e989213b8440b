/*
 * Checks how units score their options, choose an action and carry it out. Walkers of team 0 are
 * zombies and those of team 1 humans. Tests of scoring go through `Evaluate`, which moves nobody,
 * while tests of behaviour step the whole world or run a single system by hand. Many set scores,
 * actions or positions directly, to reach a state without playing up to it.
 */
#include "battle/ai/ActionSystem.h"
#include "battle/ai/BehaviorSystem.h"
#include "battle/ai/EvaluateSystem.h"
#include "battle/ai/Evaluators.h"
#include "battle/combat/BuffStates.h"
#include "battle/core/AreaComponents.h"
#include "battle/core/CallForHelp.h"
#include "battle/core/QuadrantSystem.h"
#include "battle/core/TargetComponents.h"
#include "battle/movement/MoveComponents.h"
#include "battle/movement/Paths.h"
#include "battle/movement/VehicleComponents.h"
#include "engine/entities/Transforms.h"
#include "game/support/BattleTest.h"
#include "game/support/TestMap.h"
#include "levels/goals/GoalComponents.h"

#include <set>

namespace Gloamrun {
namespace {

using Testing::AddWalker;

class Thinking : public Testing::BattleTest {
protected:
    // An open map, so that walls play no part unless a test sets a map of its own.
    Thinking() { Testing::SetOpenMap(world, 60, 20); }

    Vec2 PositionOf(Entity entity) const { return world.Get<PositionData>(entity).Value; }
    AttackEvaluate& AttackOf(Entity unit) { return world.Get<AttackEvaluate>(unit); }

    // Scores without acting, so everyone stays in place.
    void Evaluate(int frames = 1)
    {
        // Tests move and create entities directly, so the hash is refilled before scoring. The
        // first pass may queue commands; the playback applies them, and the second pass indexes
        // the world with them in place.
        world.System<QuadrantSystem>().Run(world);
        world.Commands().Playback();
        world.System<QuadrantSystem>().Run(world);
        for (int frame = 0; frame < frames; ++frame)
            world.System<EvaluateSystem>().Run(world);
    }

    Entity AddElement(BehaviorType type) { return world.Create(BehaviorTypeData{type}); }
};

TEST_F(Thinking, AZombiePrefersWeightUnlessSomethingIsAtArmsLength)
{
    const Entity zombie = AddWalker(world, 0, {10, 10});
    AddWalker(world, 2, {10.5f, 10});
    const Entity bystander = AddWalker(world, 1, {12, 10});
    const Entity marked = AddWalker(world, 3, {7.7f, 10});
    // The mark outweighs distance. The marked walker is 2.3 away and the bystander 2, yet the
    // marked one is chosen. The walker of team 2 is nearest of all and is not taken.
    world.Add<Target>(marked);
    Evaluate();
    EXPECT_EQ(AttackOf(zombie).Target, marked);
    EXPECT_EQ(AttackOf(zombie).Pos, Int2(7, 10));
    // The score counts the distance to the prey's edge: 2.3 less 0.3 for its bounds leaves 2,
    // whose root is divided by 5.
    EXPECT_NEAR(AttackOf(zombie).Score, 1 - std::sqrt(2.0f) / 5, 1e-5);

    // Now 0.8 away, the bystander is close enough to beat the mark.
    world.Get<PositionData>(bystander).Value.x = 10.8f;
    Evaluate();
    EXPECT_EQ(AttackOf(zombie).Target, bystander);

    world.Destroy(marked);
    // At 0.1 the zombie is within the 0.3 of the bounds, so the distance counts as 0 and the score
    // is full.
    world.Get<PositionData>(bystander).Value.x = 10.1f;
    Evaluate();
    EXPECT_EQ(AttackOf(zombie).Score, 1) << "inside the prey's bounds";
}

// A box is measured to the nearest of its position and corners. A zombie whose team the spatial hash does not hold
// searches the whole map instead of its team's hostile one, and still passes over what is nobody's enemy.
TEST_F(Thinking, AZombieMeasuresADoorByItsBoxAlsoWhenItsTeamIsNotInTheHash)
{
    const Entity zombie = AddWalker(world, 0, {10, 10});
    const Entity door = world.Create(DoorData{.AttackWorldPos = {13, 10, 0}}, WorldTransform::At({13, 10, 0}),
                                     TeamId{1}, RotationData{}, BoundsData{BoundsType::Box, 0, {2, 2}, {0.5f, 0.5f}});
    // A decoy nearer than the door. It has a `Target`, but its static team makes it nobody's
    // enemy.
    world.Create(Target{}, WorldTransform::At({10.8f, 10, 0}), TeamId{Constant::StaticTeamId}, RotationData{},
                 BoundsData{});
    // The box is 2 by 2 round (13, 10), so its nearest corners are (12, 9) and (12, 11). Each is
    // the root of 2² + 1² = 5 away, nearer than the centre at 3.
    const float expectedScore = 1 - std::sqrt(std::sqrt(5.0f)) / 5;
    Evaluate();
    EXPECT_EQ(AttackOf(zombie).Target, door);
    EXPECT_EQ(AttackOf(zombie).Pos, Int2(13, 10));
    EXPECT_NEAR(AttackOf(zombie).Score, expectedScore, 1e-5);

    world.Remove<BoundsData>(zombie);
    // The old aim is wiped, so that the door has to be found again by the search of the whole map.
    AttackOf(zombie) = {};
    Evaluate();
    EXPECT_EQ(AttackOf(zombie).Target, door);
    EXPECT_NEAR(AttackOf(zombie).Score, expectedScore, 1e-5);
}

TEST_F(Thinking, AZombieSearchesOneRingFartherAfterEachMissUpToNine)
{
    const Entity zombie = AddWalker(world, 0, {2, 2});
    const Entity human = AddWalker(world, 1, {52, 2});
    // At 50 units the human is beyond the widest search, however many frames go by.
    Evaluate(20);
    EXPECT_FALSE(AttackOf(zombie).Target);

    // Counting restarts from no misses. The human is now 45 units away, which nine frames do not
    // reach and the tenth does.
    AttackOf(zombie).MissCount = 0;
    world.Get<PositionData>(human).Value.x = 47;
    Evaluate(9);
    EXPECT_FALSE(AttackOf(zombie).Target);
    Evaluate();
    EXPECT_EQ(AttackOf(zombie).Target, human);
    // The root formula would be negative at this distance, 1 - 6.7 / 5, yet the prey still scores
    // 0.15.
    EXPECT_FLOAT_EQ(AttackOf(zombie).Score, 0.15f);
}

// Of equally good targets the first met stays: in one quadrant the first indexed, else the first quadrant searched.
// Zombies search the centre and then its ring column by column; humans look in a fixed order of their own.
TEST_F(Thinking, OfEquallyGoodTargetsTheFirstSearchedStays)
{
    struct Case {
        const char* Name;
        int SearcherTeam;
        Vec2 Searcher;
        std::vector<Vec2> Targets; // In the order of their making.
        size_t Expected;
    };
    // Within a case all targets are equally far from the searcher, so the order of the search
    // alone decides. In the third case all are 3 away, and the left one wins though it was made
    // last, because its column is searched first.
    const Case cases[] = {
        {"one quadrant", 0, {12.5f, 12.5f}, {{13.5f, 12.5f}, {11.5f, 12.5f}}, 0},
        {"centre before ring", 0, {10.5f, 12.5f}, {{8.5f, 12.5f}, {12.5f, 12.5f}}, 1},
        {"ring column by column", 0, {12.5f, 12.5f}, {{15.5f, 12.5f}, {12.5f, 15.5f}, {9.5f, 12.5f}}, 2},
        {"human's look order", 1, {12.5f, 12.5f}, {{15.5f, 12.5f}, {9.5f, 12.5f}, {12.5f, 15.5f}}, 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // Leftovers of the case before would be found as targets too.
        world.DestroyAll();
        const Entity searcher = AddWalker(world, test.SearcherTeam, test.Searcher);
        std::vector<Entity> targets;
        for (const Vec2 position : test.Targets)
            targets.push_back(AddWalker(world, test.SearcherTeam == 0 ? 1 : 0, position));
        Evaluate();
        EXPECT_EQ(AttackOf(searcher).Target, targets[test.Expected]);
    }
}

TEST_F(Thinking, AZombieOnAWallOrOffTheMapScoresNothingAndKeepsItsAim)
{
    Testing::SetMap(world, {"#...."});
    AddWalker(world, 1, {3.5f, 0.5f});
    const Entity formerPrey = world.Create();
    // The first position is the wall cell, the second lies left of the map. The human at x 3.5 is
    // there to be found, so a score of 0 comes from where the zombie stands.
    for (const Vec2 position : {Vec2(0.5f, 0.5f), Vec2(-0.5f, 0.5f)}) {
        const Entity zombie = AddWalker(world, 0, position);
        // Values that a search would change, so that finding them intact shows that none took
        // place.
        AttackOf(zombie) = {.Score = 0.5f, .MissCount = 4, .Target = formerPrey};
        Evaluate();
        EXPECT_EQ(AttackOf(zombie).Score, 0);
        EXPECT_EQ(AttackOf(zombie).MissCount, 4);
        EXPECT_EQ(AttackOf(zombie).Target, formerPrey);
        world.Destroy(zombie);
    }
}

TEST_F(Thinking, AHumanLooksEveryThirtyFramesForTheNearestEnemyInPlainSight)
{
    // The wall at x 4 hides the zombie at 3.5. Of the two on the human's own side, the nearer is
    // stealthy, which leaves the one 4 units away.
    Testing::SetMap(world, {"............", "....#.......", "............"});
    const Entity human = AddWalker(world, 1, {5.5f, 1.5f});
    world.Get<UnitData>(human).Offensive = 0.5f;
    AddWalker(world, 0, {3.5f, 1.5f});
    const Entity hidden = AddWalker(world, 0, {6.5f, 1.5f});
    world.Add<ZombieStealth>(hidden);
    const Entity seen = AddWalker(world, 0, {9.5f, 1.5f});
    Evaluate();
    EXPECT_EQ(AttackOf(human).Target, seen);
    EXPECT_FLOAT_EQ(world.Get<AlertEvaluate>(human).Score, 0.3f);

    world.Remove<ZombieStealth>(hidden);
    // The human looked in the first evaluation. The next 29 keep the old target although a nearer
    // one is now visible, and the thirtieth looks again.
    Evaluate(29);
    EXPECT_EQ(AttackOf(human).Target, seen);
    Evaluate();
    EXPECT_EQ(AttackOf(human).Target, hidden);
    EXPECT_EQ(world.Get<AlertEvaluate>(human).Score, 0);
}

TEST_F(Thinking, OnlyAHumanWhoIsNotFightingAnswersACallForHelp)
{
    const Entity idle = AddWalker(world, 1, {2, 2});
    const Entity busy = AddWalker(world, 1, {2, 3});
    world.Get<ActionHub>(busy).ActionType = ActionType::Attack;
    const Entity zombie = AddWalker(world, 0, {12, 2});
    // The call is placed by hand, under team 1 and at x 9. The zombie stands 3 units from the call
    // but 10 from the human who answers it.
    CallForHelpMultiHashMap.Add(1, {{}, {9, 2, 0}});
    CallForHelpMultiHashMap.Build();
    Evaluate();
    EXPECT_EQ(AttackOf(idle).Target, zombie);
    EXPECT_FLOAT_EQ(AttackOf(idle).Score, 0.6f);
    EXPECT_EQ(world.Get<UnitData>(idle).Offensive, 2);
    EXPECT_FALSE(AttackOf(busy).Target);
}

TEST_F(Thinking, PlanningSwitchesEveryFifthFrameAtMostAndTiesKeepTheEarlierEvaluator)
{
    // Equal scores, so the idle evaluator wins the tie by coming first.
    const Entity unit = world.Create(ActionHub{}, IdleEvaluate{0.1f}, CustomLogicEvaluate{0.1f});
    Step(5);
    EXPECT_TRUE(world.Has<IdleAction>(unit));

    world.Get<CustomLogicEvaluate>(unit).Score = 1;
    // Four frames after the last planning nothing may change yet, whatever the scores. The fifth
    // plans again.
    Step(4);
    EXPECT_FALSE(world.Has<CustomLogicAction>(unit));
    Step();
    EXPECT_TRUE(world.Has<CustomLogicAction>(unit));
    EXPECT_FALSE(world.Has<IdleAction>(unit));

    // With no evaluator left to choose, planning must still take the old action away.
    world.Remove<IdleEvaluate, CustomLogicEvaluate>(unit);
    Step(5);
    EXPECT_FALSE(world.Has<CustomLogicAction>(unit));
}

TEST_F(Thinking, AnIdleHumanStrollsThroughItsBuildingUnlessToldToStand)
{
    // The building offers one walkable cell, so the stroller can have no other goal. The reset
    // comes after the building is made, so that the map can take it in.
    world.Create(BuildingData{.XMax = 10, .YMax = 10}, Buffer<WalkableCell>{{{8, 8}}});
    world.System<QuadrantSystem>().ResetMapBuilding();
    const Entity sentry = AddWalker(world, 1, {1.5f, 5.5f});
    const Entity stroller = AddWalker(world, 1, {1.5f, 1.5f});
    world.Get<IdleEvaluate>(stroller).IsJustStand = false;
    EXPECT_TRUE(StepUntil([&] { return glm::distance(PositionOf(stroller), {8, 8}) < 0.6f; }, 9000));
    // The comparison is exact: a sentry may not even shuffle within its cell.
    EXPECT_EQ(PositionOf(sentry), Vec2(1.5f, 5.5f));
}

TEST_F(Thinking, AHumanWithNowhereToStrollShufflesInItsCellAndIdlesAfreshOnArrival)
{
    const Entity human = AddWalker(world, 1, {4.5f, 3.5f});
    // A building without walkable cells gives the human nowhere to stroll.
    world.Get<BelongBuilding>(human).Building = world.Create(Buffer<WalkableCell>{});
    world.Add(human, IdleAction{.BehaviorType = IdleBehaviorType::Walk});
    const IdleAction& idle = world.Get<IdleAction>(human);
    const PathFollow& follow = world.Get<PathFollow>(human);
    ActionSystem& actions = world.System<ActionSystem>();

    // The action system is run alone, so no planning can replace the action given above.
    actions.Run(world);
    EXPECT_TRUE(follow.StartFollow);
    // The goal stays within the human's own cell, (4, 3), and 0.1 clear of its edges.
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(Vec2(follow.EndWorldPos), Vec2(4.1f, 3.1f))));
    EXPECT_TRUE(glm::all(glm::lessThanEqual(Vec2(follow.EndWorldPos), Vec2(4.9f, 3.9f))));

    // Placed on its goal instead of walking there. The next run notices the arrival, stops the
    // walk and sets the time to 16, and the run after that begins a new behaviour with a time near
    // 0.
    world.Get<PositionData>(human).Value = follow.EndWorldPos;
    actions.Run(world);
    EXPECT_EQ(idle.BehaviorTime, 16);
    EXPECT_FALSE(follow.StartFollow);
    actions.Run(world);
    EXPECT_LT(idle.BehaviorTime, 1) << "a new behaviour starts in the next frame";
}

TEST_F(Thinking, AFleeingHumanKeepsLookingUntilThereIsSomewhereToGo)
{
    // The locked door fills the lower left corner, x and y from 0 to 2. The human stands to the
    // right of it.
    Testing::SetMap(world, {"....", "....", "DD..", "DD.."});
    const Entity human = AddWalker(world, 1, {3.5f, 1.5f});
    world.Get<EscapeEvaluate>(human).Score = 1;
    Step(20);
    EXPECT_FALSE(world.Get<EscapeAction>(human).HasAim);

    // Opens the door cell in the human's own row, which gives the escape its aim.
    QuadrantSystem::UnlockGrid(1, 1);
    EXPECT_TRUE(StepUntil([&] { return PositionOf(human).x < 2.5f; }));
}

TEST_F(Thinking, AnOrderWhosePointMovesIsFollowedToItsNewPoint)
{
    Testing::SetOpenMap(world, 12, 1);
    const Entity unit = AddWalker(world, 0, {1.5f, 0.5f});
    world.Add(unit, ActionTrend{{5.5f, 0.5f, 0}});
    world.Get<ObeyEvaluate>(unit).Score = 1.5f;
    // The point is moved while the unit is on its way, past x 3 but short of the old point at 5.5.
    ASSERT_TRUE(StepUntil([&] { return PositionOf(unit).x > 3; }));
    world.Get<ActionTrend>(unit).Value.x = 9.5f;
    // The order is removed on arrival, so its absence tells that the walk is over.
    ASSERT_TRUE(StepUntil([&] { return !world.Has<ActionTrend>(unit); }));
    EXPECT_LT(glm::distance(PositionOf(unit), {9.5f, 0.5f}), 0.6f);
}

TEST_F(Thinking, PassengersLeaveLastFirstAndOnlyThroughExitsWithRoom)
{
    for (int count = 0; count < 3; ++count)
        AddWalker(world, 1, {4.5f, 5.5f});
    // The exits lie at x 4.5, where the three walkers crowd, at 6.5, which is free, and at y -3.5,
    // off the map. There is room for one to leave. Passenger 3 comes last but has a false flag and
    // stays, so 2 gets out and 1 remains.
    const Entity car = world.Create(PositionData{{5.5f, 5.5f, 0}}, Buffer<Passenger>{{1, true}, {2, true}, {3, false}},
                                    Buffer<VehicleExitPoint>{{{-1, 0, 0}}, {{1, 0, 0}}, {{0, -9, 0}}});
    // Fills the hash, which must know the walkers by the exit before the action system runs.
    Evaluate();
    world.System<ActionSystem>().Run(world);
    std::vector<int> stillAboard;
    for (const Passenger& passenger : world.Get<Buffer<Passenger>>(car))
        stillAboard.push_back(passenger.UnitId);
    EXPECT_EQ(stillAboard, (std::vector{1, 3}));
}

TEST_F(Thinking, APatrolTurnsAtBothEndsAndIsForcedThroughWalls)
{
    // The wall at x 5 lies between the second point and the third, so the leg to `c` and back can
    // be walked by force alone.
    Testing::SetMap(world, {".....#..."});
    const Vec2 points[] = {{0.5f, 0.5f}, {3.5f, 0.5f}, {7.5f, 0.5f}};
    const Entity a = AddElement(BehaviorType::Idle);
    const Entity b = AddElement(BehaviorType::ForceTranslation);
    const Entity c = AddElement(BehaviorType::ForceTranslation);
    // The elements form a chain, `a` to `b` to `c`. `c` has no next element and `a` no previous
    // one, so the guard has to turn round at both.
    world.Add(a, IdleBehaviorData{0.5f, b, points[1]});
    world.Add(b, ForceTranslationBehaviorData{c, points[2], a, points[0]});
    world.Add(c, ForceTranslationBehaviorData{{}, {}, b, points[1]});
    const Entity guard = AddWalker(world, 1, {2.5f, 0.5f});
    world.Add(guard, BehaviorEvaluate{0, a, points[0], BehaviorType::Idle, true});

    for (const Entity next : {b, c, b, a, b})
        ASSERT_TRUE(StepUntil([&] { return world.Get<BehaviorEvaluate>(guard).BehaviorElementEntity == next; }));
    // The element changes to `b` as the guard sets out from `a`, so it is still close to x 0.5. No
    // forced movement may be left over from the earlier legs.
    EXPECT_LT(PositionOf(guard).x, 1.1f);
    EXPECT_FALSE(world.Has<ForceMove>(guard));
}

TEST_F(Thinking, AUnitThatStaysAtAChatElementSpeaksOnceAndAnExitReleasesIt)
{
    const Entity chat = AddElement(BehaviorType::Chat);
    world.Add(chat, ChatBehaviorData{"Lovely evening."});
    const Entity speaker = AddWalker(world, 1, {2, 2});
    world.Add(speaker, BehaviorEvaluate{0, chat, {2, 2}, BehaviorType::Chat});
    world.Add<BehaviorAction>(speaker);
    BehaviorSystem& behaviors = world.System<BehaviorSystem>();
    // The element has no next one yet, so the unit stays at it. Ten runs there must give one line
    // of chat, not ten.
    for (int frame = 0; frame < 10; ++frame)
        behaviors.Run(world);
    EXPECT_EQ(behaviors.OnCreateChatTextEvents.Count(), 1);

    world.Get<ChatBehaviorData>(chat).NextBehavior = AddElement(BehaviorType::Exit);
    // The point is where the speaker already stands, so it reaches the exit without walking.
    world.Get<ChatBehaviorData>(chat).NextPoint = {2, 2};
    behaviors.Run(world);
    behaviors.Run(world);
    // The release is queued as a command and shows after the playback.
    world.Commands().Playback();
    EXPECT_FALSE(world.Has<BehaviorEvaluate>(speaker));
}

TEST_F(Thinking, GuardsCircleATargetOfTheirTeamWhileItHasRoomAndExists)
{
    const Entity mayor = AddWalker(world, 1, {10, 10});
    world.Add(mayor, ProtectGoalData{0.5f, 3, 1});
    world.Add<Buffer<ResultEntityBuffer>>(mayor);
    const Entity guard = AddWalker(world, 1, {6, 6});
    const Entity stranger = AddWalker(world, 3, {14, 14});
    // Lets the guard take its place before the latecomer exists.
    Step(15);
    const Entity latecomer = AddWalker(world, 1, {6, 14});

    std::set<float> spots;
    ASSERT_TRUE(StepUntil([&] {
        const Vec2 spot = world.Get<ProtectAction>(guard).ProtectPos;
        // Spots lie from 1 to 3 units from the mayor, with 0.01 to spare for rounding.
        EXPECT_NEAR(glm::distance(spot, PositionOf(mayor)), 2, 1.01f);
        spots.insert(spot.x);
        // Ten different values of x show that the guard keeps changing its spot and does not stand
        // still.
        return spots.size() == 10;
    }));
    // The mayor does not guard itself, the stranger is of another team, and the latecomer finds
    // the place taken.
    for (const Entity other : {mayor, stranger, latecomer})
        EXPECT_FALSE(world.Get<ProtectEvaluate>(other).Target);

    world.Destroy(mayor);
    EXPECT_TRUE(StepUntil([&] { return world.Has<IdleAction>(guard); }, 10));
}

TEST_F(Thinking, AGuardWithNowhereToStandAsksForNoPath)
{
    // A map of a single cell leaves no spot round the chest, and without a spot no path may be
    // requested.
    Testing::SetMap(world, {"."});
    const Entity chest = world.Create(PositionData{}, Buffer<ResultEntityBuffer>{});
    const Entity guard = world.Create(PositionData{}, ProtectAction{chest, 9});
    Step();
    EXPECT_FALSE(world.Has<PathFindingParams>(guard));
}

} // namespace
} // namespace Gloamrun
