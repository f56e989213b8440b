/*
 * Fights two musician bosses frame by frame and checks what their skills do to the units around
 * them. Units are placed at offsets from Middle, so an offset's length is also the distance from a
 * boss standing there. A test typically waits until the boss attacks, forces a skill or lets her
 * come to one, and then measures lost health, positions, components and particles. Steps and
 * checks share one world, so their order matters.
 */
#include "battle/combat/BulletComponents.h"
#include "battle/core/LevelSystem.h"
#include "battle/movement/VehicleComponents.h"
#include "units/bosses/BossTest.h"
#include "units/bosses/FemaleSinger.h"
#include "units/bosses/Guitarist.h"

namespace Testing {
namespace {

class SingerTest : public BossTest {
protected:
    using Behavior = FemaleSingerBehavior;

    // Looks the component up at each call, so that no reference is held across steps in which
    // components may be added or removed.
    FemaleSinger& State() { return world.Get<FemaleSinger>(singer); }

    void Start(Behavior skill)
    {
        AwaitAttack(singer);
        ChooseBehavior(State(), skill);
    }

    // A failed ASSERT returns only from this helper; the calling test still runs its later checks.
    void FinishSkill()
    {
        ASSERT_TRUE(StepUntil([&] { return State().Behavior == Behavior::NormalAttack; }));
    }

    const Entity singer = SpawnRooted(50);
};

TEST_F(SingerTest, DanceStunsEveryoneWithinEightUnits)
{
    // The far dummy is about 8.7 units away, the root of 8.5 squared plus 2 squared. The fan is
    // well inside the reach and shows that the dance does not spare Townsperson units.
    const Entity near = Dummy({7.5f, 0}), far = Dummy({8.5f, 2}), fan = Dummy({-2, 0}, Townsperson);
    Dummy({0, 2});
    Start(Behavior::StartDancing);
    Step(3);
    EXPECT_TRUE(world.Has<Dizziness>(near));
    EXPECT_TRUE(world.Has<Dizziness>(fan));
    EXPECT_FALSE(world.Has<Dizziness>(far));
    FinishSkill();
    EXPECT_TRUE(StepUntil([&] { return Count<Dizziness>() == 0; }, 5 * FramesPerSecond));
}

TEST_F(SingerTest, SoundWaveHurtsAndPushesOnlyEnemies)
{
    const Entity near = Dummy({1, 0}), far = Dummy({0, 6.5f}), fan = Dummy({-2, 0}, Townsperson);
    Start(Behavior::CircularSoundWave);
    Step(10);
    ExpectQuietPause(near);
    FinishSkill();
    Step(2);
    // Lost health of 97 to 103 passes, so a missing or an extra hit of 25 fails.
    EXPECT_NEAR(Lost(near), 4 * 25, 3);
    // The dummy began one unit right of Middle, so it must have been pushed more than two units.
    EXPECT_GT(PositionOf(near).x, Middle.x + 3);
    EXPECT_EQ(Lost(far) + Lost(fan), 0);
}

TEST_F(SingerTest, MicrophoneHurtsOnItsWayAndComesBack)
{
    const Entity zombie = Dummy({3, -0.3f});
    Start(Behavior::MicBoomerang);
    Step(2);
    const Entity mic = world.Query<MicBoomerang>().First();
    ASSERT_TRUE(StepUntil([&] { return Lost(zombie) > 0; }));
    ExpectQuietPause(zombie);
    ASSERT_TRUE(StepUntil([&] { return world.Get<MicBoomerang>(mic).CanRecovery; }));
    // The turning point is 7.5 units out, give or take 0.4.
    EXPECT_NEAR(glm::distance(PositionOf(mic), Middle), 1.5f * 5, 0.4f);
    EXPECT_EQ(CountParticles(Particle::IdolMike), 1);
    EXPECT_TRUE(StepUntil([&] { return !world.Exists(mic); }, 3 * FramesPerSecond));
    Step();
    EXPECT_EQ(CountParticles(Particle::IdolMike), 0);
    EXPECT_GT(Lost(zombie), 0);
    // However many hits landed, the loss must be a whole multiple of 5. Zero would pass here too,
    // which is why the line above rules it out.
    EXPECT_EQ(std::fmod(Lost(zombie), 5.0f), 0);
}

TEST_F(SingerTest, SixthSkillIsTheFinaleAndEarnsAHeal)
{
    const Entity target = Dummy({3, 0}), aside = Dummy({0, 7});
    world.Remove<Buffer<ForceBuffer>>(target);
    world.Add<Buffer<AudienceSupport>>(singer);
    SetHealthShare(singer, 0.35f);
    // The skill is not forced: she has to get to the finale by herself within 70 seconds.
    ASSERT_TRUE(StepUntil([&] { return State().Behavior == Behavior::FinalesFunkeln; }, 70 * FramesPerSecond));
    EXPECT_EQ(State().SkillReleaseTime, 5);
    // Her earlier skills may have hurt the target already, so the finale is measured from here and
    // not with Lost.
    const float before = Hp(target);
    Step(5);
    ExpectQuietPause(target);
    FinishSkill();
    Step(2);
    EXPECT_NEAR(before - Hp(target), 5 * 50, 5);
    // Counts from the start of the test, so the earlier skills must have missed this dummy as
    // well.
    EXPECT_EQ(Lost(aside), 0);
    EXPECT_FLOAT_EQ(Hp(singer), 400);
    EXPECT_EQ(State().ShowValue, 0);
}

TEST_F(SingerTest, PropsJoinInAtLowHealthUntilTheSkillEnds)
{
    const Entity speaker = Prop({-9, 0}), jet = Prop({9, 0});
    world.Add(singer, Buffer<SingerSound>{{speaker, 4, {0, -1, 0}, 10}});
    world.Add(singer, Buffer<SpurtFire>{{jet, {0, -1, 0}, 3, 20}});
    const Entity deafened = Dummy({-8.2f, -2}), scorched = Dummy({9, -3});
    Dummy({0, 2});
    // Just above the limit the props stay out of the fight; at exactly 0.35, further down, they
    // take part.
    SetHealthShare(singer, 0.351f);
    Start(Behavior::StartDancing);
    FinishSkill();
    EXPECT_EQ(Lost(deafened) + Lost(scorched), 0);

    SetHealthShare(singer, 0.35f);
    Step(2);
    State().StatusTime = 5;
    Step(5);
    EXPECT_EQ(Count<FireStar>(), 3);
    ExpectQuietPause(deafened);
    FinishSkill();
    Step(2);
    EXPECT_EQ(Count<HeroHelpAttack>() + CountParticles(Particle::IdolFireStar), 0);
    EXPECT_NEAR(Lost(deafened), 4 * 10, 2);
    // Adds up to 200: 80 from four times the 20 given to the jet above, and 120 from three times
    // 40, matching the three FireStar counted.
    EXPECT_NEAR(Lost(scorched), 4 * 20 + 3 * 40, 4);
}

TEST_F(SingerTest, SharesTheStagesHitsAndIsCountedOnceWhenBothFall)
{
    const Entity stage = Prop({0, 3});
    world.Add(singer, MusicStage{stage});
    // Puts her at the dummies' health, so that Lost has a known starting point for her too.
    SetHp(singer, DummyHp);
    Hurt(stage, 100);
    Step(2);
    EXPECT_EQ(Lost(singer), 100);

    // The two deaths are three frames apart, so the second comes when the first has already been
    // handled. It must add neither a kill nor another thunder.
    Kill(singer);
    Step(3);
    Kill(stage);
    Step(3);
    EXPECT_EQ(LevelSystem::LevelAnalyzeData->KillCount, 1);
    EXPECT_EQ(CountParticles(Particle::HeroDyingThunder), 1);
}

TEST_F(SingerTest, FallsWithTheStageAtFullHealth)
{
    const Entity stage = Prop({0, 3});
    world.Add(singer, MusicStage{stage});
    // Her own health is not set here as it is in the test above; she has to fall because the stage
    // does.
    Hurt(stage, DummyHp);
    Step(2);
    EXPECT_TRUE(IsDead(singer));
}

// Spawns no boss itself, unlike the singer's fixture, because the tests need her set up
// differently, once pacified.
class GuitaristTest : public BossTest {
protected:
    using Behavior = GuitaristBehavior;
    static constexpr int GuitaristId = 51;
};

TEST_F(GuitaristTest, ChargesEightUnitsThroughHerTargetAtTripleSpeed)
{
    const Entity boss = Spawn(GuitaristId, Middle), zombie = Dummy({2, 0});
    // Nine dummies from y -2 to 2, half a unit apart, form a wall across her path behind the
    // target.
    for (int row = -4; row <= 4; ++row)
        Dummy({5, row / 2.0f});
    AwaitAttack(boss);
    // Read only after the wait, since she is not rooted and may have walked by then.
    const Vec2 start = PositionOf(boss);
    world.Get<Guitarist>(boss).StatusTime = 5;
    ASSERT_TRUE(StepUntil([&] { return world.Has<ObeyActionState>(boss); }));
    const SpeedData& speed = world.Get<SpeedData>(boss);
    EXPECT_FLOAT_EQ(speed.Value(), 3 * speed.BasicValue.CurrentValue);
    ExpectQuietPause(zombie);

    ASSERT_TRUE(StepUntil([&] { return world.Get<Guitarist>(boss).Behavior == Behavior::NormalAttack; }));
    EXPECT_GE(Count<FlyingBody>(), 1);
    // A run of 6.3 to 8.3 units passes.
    EXPECT_NEAR(PositionOf(boss).x - start.x, 7.3f, 1);
    EXPECT_FALSE(world.Has<VehicleData>(boss));
}

TEST_F(GuitaristTest, AtLowHealthIsFasterAndChargesInSeries)
{
    const Entity boss = Spawn(GuitaristId, Middle);
    world.Add<AntiFlying>(Dummy({2, 0}));
    // Sets known numbers, so that the raised speed can be compared exactly below.
    world.Get<SpeedData>(boss).BasicValue = {2, 1};
    SetHealthShare(boss, 0.35f);
    AwaitAttack(boss);
    Step(2);
    EXPECT_EQ(world.Get<SpeedData>(boss).BasicValue.CurrentValue, 3);
    EXPECT_FLOAT_EQ(world.Get<DefenseData>(boss).Value, 0.15f);

    ChooseBehavior(world.Get<Guitarist>(boss), Behavior::HoldingSwordCharge);
    Step();
    // Copied before the series runs, so that later changes to the component cannot affect the
    // comparison.
    const int planned = world.Get<GuitaristMusicCharge>(boss).NumberOfTimes;
    int charges = 0;
    bool wasCharging = false;
    ASSERT_TRUE(StepUntil([&] {
        const bool isCharging = world.Has<VehicleData>(boss);
        // Counts beginnings, not frames: the exchange runs only while she charges and yields false
        // just on the first such frame. Charging seen as 0, 1, 1, 0, 1 gives two charges.
        charges += isCharging && !std::exchange(wasCharging, true);
        wasCharging = isCharging;
        return world.Get<Guitarist>(boss).Behavior == Behavior::HoldingSwordAttack;
    }));
    // Without this, a series of a single charge would satisfy the comparison below.
    EXPECT_GE(planned, 2);
    EXPECT_EQ(charges, planned);
}

TEST_F(GuitaristTest, WhirlwindCutsAndPullsFriendAndFoe)
{
    const Entity boss = Pacify(Spawn(GuitaristId, Middle));
    // The reach ends between 1.8 and 2.1 units: the zombie is cut, the far dummy is not.
    const Entity zombie = Dummy({1.8f, 0}), fan = Dummy({-1.5f, 0}, Townsperson), far = Dummy({0, 2.1f});
    SetHealthShare(boss, 0.2f);
    Step(3);
    ChooseBehavior(world.Get<Guitarist>(boss), Behavior::WhirlWindCut);
    Step(6 * FramesPerSecond);
    // Read after her health was lowered, so any change that brings to her attack is included.
    const float atk = static_cast<float>(world.Get<AttackData>(boss).Atk());
    // The tolerance is a tenth of one hit. With an attack of 20, the loss must be 98 to 102, so
    // exactly five hits fit.
    EXPECT_NEAR(Lost(zombie), 5 * atk, atk / 10);
    EXPECT_NEAR(Lost(fan), 5 * atk, atk / 10);
    EXPECT_EQ(Lost(far), 0);
    // The zombie started at 1.8, so it was pulled in by more than 0.8.
    EXPECT_LT(PositionOf(zombie).x, Middle.x + 1);
}

} // namespace
} // namespace Testing
