/*
 * Drives three bosses through their special moves and checks what they leave in the world: fires,
 * oil patches, mines, bullets, roses and copies. A test either waits for the boss to reach a
 * behavior by itself or forces one with ChooseBehavior, then steps a counted number of frames at
 * 30 to the second. Health is set to 1000 where losses are measured, because Lost subtracts from
 * that number.
 */
#include "battle/ai/Evaluators.h"
#include "battle/combat/BulletComponents.h"
#include "battle/combat/WeaponComponents.h"
#include "battle/core/MapSystem.h"
#include "battle/core/QuadrantSystem.h"
#include "battle/movement/MoveComponents.h"
#include "battle/movement/VehicleComponents.h"
#include "render/sprites/SpriteComponents.h"
#include "units/bosses/BossTest.h"
#include "units/bosses/KnightThug.h"
#include "units/bosses/KnightThugUnitSystem.h"
#include "units/bosses/MetalTorrent.h"
#include "units/bosses/PhantomMystery.h"
#include "units/terrain/Landmine.h"
#include "units/terrain/TerrainComponents.h"

namespace Testing {
namespace {

class KnightTest : public BossTest {
protected:
    using Behavior = KnightThugBehavior;

    // The yard's origin is at (-20, -35), so the knight at (1, -13) stands in cell (21, 22). Both
    // grids are set before the quadrant system reads its map settings. The knight is a member with
    // an initializer, so he is spawned before this body runs.
    KnightTest()
    {
        const Grid<GridNode> yard(40, 40, 1, {-20, -35, 0}, [](const auto&, int x, int y) { return GridNode(x, y); });
        MapSystem::SetPathFindingGrid(yard);
        MapSystem::SetWallGrid(yard);
        world.System<QuadrantSystem>().InitMapSetting();
    }

    KnightThug& State() { return world.Get<KnightThug>(knight); }
    size_t ListedPatches() { return world.Get<Buffer<OilEntityBuffer>>(knight).size(); }

    // A failed ASSERT here leaves just this helper, and the calling test goes on.
    void AwaitBehavior(Behavior behavior)
    {
        ASSERT_TRUE(StepUntil([&] { return State().Behavior == behavior; }));
    }

    const Entity knight = Pacify(Spawn(52, {1, -13}));
};

TEST_F(KnightTest, OpensWithAChargeOnATrailOfFireAndThenThrowsOil)
{
    Step(2 * FramesPerSecond);
    EXPECT_TRUE(world.Has<VehicleData>(knight));
    // The trail has about one fire per half unit, so a charge of 10 units leaves some 20. The
    // distance is a straight line from the start, and the tolerance of 3 covers the rest.
    const float distance = glm::distance(PositionOf(knight), Vec2{1, -13});
    EXPECT_NEAR(Count<FireTerrain>(), distance / 0.5f, 3);

    AwaitBehavior(Behavior::ThrowOil);
    EXPECT_TRUE(std::ranges::any_of(KnightThugUnitSystem::BrutalChargePoints,
                                    [&](Vec2 point) { return glm::distance(point, PositionOf(knight)) < 1; }));
    Step();
    EXPECT_FALSE(world.Has<VehicleData>(knight));
    EXPECT_EQ(Count<KnightThugOilBomb>(), 6);
    EXPECT_TRUE(StepUntil([&] { return ListedPatches() == 6; }, 2 * FramesPerSecond));
}

TEST_F(KnightTest, WhenAngryReloadsFasterChargesAndLightsHisOilAtElevenPatches)
{
    AwaitBehavior(Behavior::ThrowOil);
    // At 200 of 1000 health he breaks off the throw and charges again within two frames.
    SetHealthShare(knight, 0.2f);
    Step(2);
    EXPECT_EQ(State().Behavior, Behavior::BrutalCharge);
    EXPECT_EQ(world.Get<GunData>(world.Get<LinkWeaponData>(knight).WeaponEntity).ReloadTime, 1.5f);

    AwaitBehavior(Behavior::FireOil);
    // The count is taken before the step, since lighting the oil empties the buffer in that same
    // step. Afterwards at least that many entities must be oil and fire at once.
    const int listed = static_cast<int>(ListedPatches());
    Step();
    EXPECT_GE(listed, 11);
    EXPECT_GE((Count<OilTerrain, FireTerrain>()), listed);
    EXPECT_EQ(ListedPatches(), 0u);
}

TEST_F(KnightTest, OnAScriptedPathChargesForTenSeconds)
{
    AwaitBehavior(Behavior::ThrowOil);
    world.Add<BehaviorEvaluate>(knight);
    ChooseBehavior(State(), Behavior::BrutalCharge);
    // After 300 frames he is still charging, and six frames later he is not, which pins the
    // scripted charge to ten seconds.
    Step(10 * FramesPerSecond);
    EXPECT_TRUE(world.Has<VehicleData>(knight));
    Step(6);
    EXPECT_FALSE(world.Has<VehicleData>(knight));
}

class MetalTorrentTest : public BossTest {
protected:
    using Behavior = MetalTorrentBehavior;

    // The boss must be back to NormalAttack within six frames. The effects of a move can last
    // longer, so tests wait for those separately.
    void Use(Behavior behavior)
    {
        Step(3);
        ChooseBehavior(world.Get<MetalTorrent>(boss), behavior);
        ASSERT_TRUE(StepUntil([&] { return world.Get<MetalTorrent>(boss).Behavior == Behavior::NormalAttack; }, 6));
    }

    const Entity boss = SpawnRooted(56);
};

TEST_F(MetalTorrentTest, ThrowsTwelveClaymoresUnlessTwelveStillLieAbout)
{
    Use(Behavior::ThrowClaymore);
    // The second throw is refused because twelve mines still lie about.
    Use(Behavior::ThrowClaymore);
    EXPECT_EQ(Count<Landmine>(), 12);

    ASSERT_TRUE(StepUntil([&] { return Count<Landmine, IsHit>() == 12; }));
    // Dummy takes an offset from Middle, so Middle is subtracted to put the zombie right on a
    // mine.
    const Entity zombie = Dummy(PositionOf(world.Query<Landmine>().First()) - Middle);
    ASSERT_TRUE(StepUntil([&] { return IsDead(zombie); }, 10));
    // What is left is counted because a blast may use up more than one mine. The next throw adds a
    // full twelve instead of filling up to twelve, so 11 left would become 23.
    const int left = Count<Landmine>();
    Use(Behavior::ThrowClaymore);
    EXPECT_EQ(Count<Landmine>(), left + 12);
}

TEST_F(MetalTorrentTest, SecondGunFiresHomingBullets)
{
    Dummy({3, 0});
    AwaitAttack(boss);
    EXPECT_EQ(Count<BulletTrackData>(), 0);
    Use(Behavior::TrackerBullet);
    EXPECT_TRUE(StepUntil([&] { return Count<BulletTrackData>() > 0; }, FramesPerSecond));
}

TEST_F(MetalTorrentTest, RainHitsTwiceAFrameWithinFiveUnitsAndRestsInAPause)
{
    // With its health at DummyHp, Lost also works for the boss, which must not be hit by its own
    // rain.
    Pacify(SetHp(boss, DummyHp));
    world.Get<AttackData>(boss).WeaponAtk = 10;
    // The townspeople form a ten by ten square from -4.6 to 4.4. The first and last are corners
    // more than 6 units away, outside the rain, while number 55 is 0.4 off the centre on both
    // axes.
    std::vector<Entity> crowd;
    for (int index = 0; index < 100; ++index)
        crowd.push_back(Dummy({index % 10 - 4.6f, index / 10 - 4.6f}, Townsperson));
    Use(Behavior::BulletRain);
    ExpectQuietPause(crowd[55]);
    ASSERT_TRUE(StepUntil([&] { return Count<MetalTorrentGunRain>() == 0; }, 4 * FramesPerSecond));
    Step();

    float total = 0;
    for (const Entity human : crowd) {
        total += Lost(human);
        // A hit does 7, and two land together, so losses come in multiples of 14. A lone hit would
        // leave a remainder of 7.
        EXPECT_EQ(std::fmod(Lost(human), 2 * 7.0f), 0);
    }
    EXPECT_GT(total, 70 * 2 * 7);
    EXPECT_EQ(Lost(crowd.front()) + Lost(crowd.back()) + Lost(boss), 0);
}

class PhantomTest : public BossTest {
protected:
    using Behavior = PhantomMysteryBehavior;
    static constexpr int PhantomId = 54;

    PhantomMystery& State() { return world.Get<PhantomMystery>(phantom); }

    const Entity phantom = SetHp(Spawn(PhantomId, Middle), DummyHp);
};

TEST_F(PhantomTest, PlantsSevenRosesAndReappearsAtOne)
{
    // The huge health lets the zombie outlast 15 seconds of attacks. Without a force buffer it
    // can't collect pushes, so its position still marks the roses later.
    const Entity zombie = SetHp(Dummy({1, 0}), 100 * DummyHp);
    world.Remove<Buffer<ForceBuffer>>(zombie);
    State().StatusTime = -100;
    Step(15 * FramesPerSecond);
    EXPECT_EQ(CountParticles(Particle::MagicNobleFlowerSign), 7);

    const Vec2 roses = PositionOf(zombie);
    world.Destroy(zombie);
    Step(FramesPerSecond);
    // He is moved far from the roses first, so being within 1 unit of them at the end proves that
    // he jumped there.
    world.Get<PositionData>(phantom).Value = {3, 3, 0};
    ChooseBehavior(State(), Behavior::SelfExplode);
    Step(25);
    // He is invisible after 25 frames and fully visible again 11 frames later.
    EXPECT_LT(world.Get<SpriteColor>(phantom).Value.w, 0.01f);
    Step(11);
    EXPECT_EQ(world.Get<SpriteColor>(phantom).Value.w, 1);
    EXPECT_LT(glm::distance(PositionOf(phantom), roses), 1);
}

TEST_F(PhantomTest, WhirlwindHitsEveryoneButHimOnceASecond)
{
    Pacify(phantom);
    // The two at 2.5 and 2 units are from opposing sides and must lose the same. The third, at
    // 3.5, is out of reach.
    const Entity zombie = Dummy({2.5f, 0}), human = Dummy({-2, 0}, Townsperson), far = Dummy({0, 3.5f});
    Step(2);
    ChooseBehavior(State(), Behavior::WhirlwindOfRoses);
    Step(4);
    State().StatusTime = -100;
    Step(6 * FramesPerSecond);
    // Rounding decides whether a sixth hit fits into its last frame.
    EXPECT_TRUE(Lost(zombie) == 5 * 50 || Lost(zombie) == 6 * 50);
    EXPECT_EQ(Lost(human), Lost(zombie));
    EXPECT_EQ(Lost(far) + Lost(phantom), 0);
    EXPECT_LT(PositionOf(zombie).x, Middle.x + 2);
}

TEST_F(PhantomTest, SplitsAsHeWeakensAndKeepsFourCopiesAtMost)
{
    Step();
    Hurt(phantom, 310);
    Step(10);
    // The hit leaves 690, and the threshold for the next copy has moved below that, to 650.
    EXPECT_FLOAT_EQ(State().NextCloneWhenHp, 650);

    // Three rounds ask for two copies each, six in all, but the total must stop at four. With
    // himself that makes five units and five weapons.
    for (int round = 0; round < 3; ++round) {
        world.Add(phantom, CloneSelf{2});
        Step(2);
    }
    const auto& copies = world.Get<Buffer<PhantomMysteryClone>>(phantom);
    ASSERT_EQ(copies.size(), 4u);
    EXPECT_EQ(Count<UnitData>(), 5);
    EXPECT_EQ(Count<WeaponData>(), 5);
    // A copy starts with the health he has left, not with his full 1000.
    EXPECT_EQ(Hp(copies[0].Value), 690);
    EXPECT_EQ(world.Get<AttackData>(copies[0].Value).WeaponAtk, world.Get<AttackData>(phantom).WeaponAtk * 6 / 10);
}

} // namespace
} // namespace Testing
