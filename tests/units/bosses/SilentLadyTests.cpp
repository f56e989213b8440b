/*
 * Checks the lady's fight from two sides. The first fixture runs the battle: it adds a skill's tag
 * component to her, steps the world and looks at units, nodes and the statue's durability. The
 * second runs the HUD: it carries out a skill's action directly, with no lady involved, and looks
 * at sealed team slots, skill buttons and energy income. Both depend on exact step counts, often
 * checking just before and just after an effect should begin or end.
 */
#include "engine/widgets/Button.h"
#include "game/support/HudTest.h"
#include "levels/goals/GoalComponent.h"
#include "meta/team/UnitSlot.h"
#include "ui/hud/CharacterSkillButton.h"
#include "ui/hud/Main.h"
#include "units/bosses/BossTest.h"
#include "units/bosses/SilentLadyHudEffects.h"
#include "units/bosses/SilentLadyScene.h"

namespace Testing {
namespace {

class SilentLadyTest : public BossTest {
protected:
    // The lady and the cover are declared further down but already exist here, since members are
    // initialized before the constructor's body runs.
    SilentLadyTest()
    {
        world.Add(lady, LadyProtectedStatue{
                            .StatueDurable = 55, .IsFirstDurableTwentyFive = true, .IsFirstDurableFifteen = true});
        world.Add(lady, LadyDefenseCover{cover});
        world.Add<Buffer<LadyExistenceNode>>(lady);
        // Far more strikes than a test lasts for, so that she does not come to cast by herself and
        // disturb a skill under test.
        State().NormalAtkCount = {1000, 1000};
    }

    SilentLady& State() { return world.Get<SilentLady>(lady); }
    float& Durability() { return world.Get<LadyProtectedStatue>(lady).StatueDurable; }
    // Both conditions are needed: a node that keeps the lock but has changed its team does not
    // count as locked.
    bool IsLocked(Entity node)
    {
        return world.Has<LockHp>(node) && world.Get<TeamId>(node).IsSame(Constant::StaticTeamId);
    }

    // The node begins locked, on the static team. It is appended to the buffer that the
    // constructor gave the lady, so that buffer must exist first.
    Entity Node(Vec2 offset, NodeGrade grade, float cost)
    {
        const Entity node = Prop(offset, Constant::StaticTeamId);
        world.Add(node, LockHp{.ConfigTime = EndlessBuffTime});
        world.Add<AntiFlying>(node);
        world.Append(lady, LadyExistenceNode{node, grade, grade >= NodeGrade::B, false, cost});
        return node;
    }

    // The tag alone starts the skill, past her own choice and cooldowns. It is added after the
    // steps, so the skill does its work only in the steps that the test takes next.
    template <class Tag>
    void Cast()
    {
        Step(3);
        world.Add<Tag>(lady);
    }

    const Entity lady = SpawnRooted(53);
    const Entity cover = Prop({0, 10}, Constant::StaticTeamId);
};

TEST_F(SilentLadyTest, CastsWhatIsReadyAndOtherwiseStrikesThreefold)
{
    const Entity zombie = Dummy({0, 3});
    world.Get<AttackData>(lady).BasicAtk = 10;
    // Replaces the whole state, including the constructor's 1000 strikes; fields not named fall
    // back to their defaults. Only the capture is marked usable.
    State() = {.NormalAtkCount = {2, 2},
               .AreaSilent = {.Weight = 1, .ColdDown = 100},
               .AbilityCapture = {.ColdDown = 100, .RestoreDurable = 20, .IsCanUse = true},
               .BarrierProjection = {.ColdDown = 100},
               .RulingGlow = {.ColdDown = 100}};
    ASSERT_TRUE(StepUntil([&] { return world.Has<UseAbilityCaptureSkill>(lady); }));
    // About 76.5: the initial 55, the 20 that the capture restores, and 1.5 gained by the time she
    // casts.
    EXPECT_NEAR(Durability(), 55 + 1.5f + 20, 0.5f);

    ASSERT_TRUE(StepUntil([&] { return State().AbilityCapture.CurrentWaitTime > 10; }, 4 * FramesPerSecond));
    Step(2);
    // Makes 70 in all: four plain strikes of 10 and one threefold strike of 30.
    EXPECT_EQ(Lost(zombie), 4 * 10 + 3 * 10);
}

TEST_F(SilentLadyTest, SilenceSlowsOnlyWhereRingAndDistanceAgree)
{
    // The two distances differ by only 0.2 but round to different rings, 7 and 6.
    const Entity inRingSeven = Dummy({6.6f, 0}), inRingSix = Dummy({0, 6.4f});
    Cast<UseAreaSilentSkill>();
    Step(3);
    EXPECT_TRUE(world.Has<SlowDown>(inRingSeven));
    EXPECT_FALSE(world.Has<SlowDown>(inRingSix));
}

TEST_F(SilentLadyTest, CaptureKillsSevenAtTheEdgeOfHerReachAfterASecond)
{
    const Entity near = Dummy({0, 3});
    // Ten dummies stand at the edge, five on each side, so a count of seven shows that the capture
    // has a limit and does not take them all.
    for (int index = -2; index <= 2; ++index) {
        Dummy({5, index});
        Dummy({-6, index});
    }
    Cast<UseAbilityCaptureSkill>();
    // Stops two frames short of a second; the four frames below go two past it. The kill has to
    // fall in between.
    Step(FramesPerSecond - 2);
    EXPECT_EQ(Count<Dead>(), 0);
    Step(4);
    EXPECT_EQ(Count<Dead>(), 7);
    EXPECT_FALSE(IsDead(near));
}

TEST_F(SilentLadyTest, BarrierRunsZombiesOverAndShieldsANodeForFiveSeconds)
{
    const Entity node = Node({8, 0}, NodeGrade::C, 5), zombie = Dummy({4, 0.3f});
    Cast<UseBarrierProjectionSkill>();
    Step(2);
    // So fast that its steps jump over the node's cell.
    world.Get<SpeedData>(world.Query<BarrierProjectionData>().First()).BasicValue = Value(17);
    ASSERT_TRUE(StepUntil([&] { return IsLocked(node); }, FramesPerSecond));
    EXPECT_TRUE(IsDead(zombie));
    // Four seconds into the lock the first hit must do nothing. The next wait ends three frames
    // after the fifth second, when a hit counts again.
    Step(4 * FramesPerSecond);
    Hurt(node, 100);
    Step(FramesPerSecond + 3);
    Hurt(node, 10);
    Step();
    // Exactly the second hit, so none of the earlier 100 was stored up.
    EXPECT_EQ(Lost(node), 10);
    EXPECT_EQ(CountParticles(Particle::Armor), 0);
    EXPECT_TRUE(world.Get<TeamId>(node).IsSame(Constant::HumanTeamId));
}

TEST_F(SilentLadyTest, GlowBurnsForTwoSecondsAndThenKillsWhatItFirstMeets)
{
    const Entity burnt = Dummy({-3, -3}), first = Dummy({0, -2}), behind = Dummy({0, -9});
    Cast<UseRulingGlowSkill>();
    // One frame short of two seconds, so that the burning is measured before the killing part
    // begins.
    Step(2 * FramesPerSecond - 1);
    EXPECT_NEAR(Lost(burnt), 2 * 50, 5);
    Step(FramesPerSecond);
    EXPECT_TRUE(IsDead(first));
    // Stands on the same line as the first dummy, seven units further on, and is spared because
    // the glow ends at what it meets first.
    EXPECT_FALSE(IsDead(behind));
    EXPECT_FALSE(world.Has<UseRulingGlowSkill>(lady));
}

TEST_F(SilentLadyTest, StatueGoesThroughStagnationAndBurstToTheCover)
{
    Dummy({0, -2});
    const Entity outer = Node({-5, 0}, NodeGrade::C, 32), spare = Node({-5, 3}, NodeGrade::B, 2);
    const Entity inner = Node({5, 0}, NodeGrade::A, 35), burst = Node({5, 5}, NodeGrade::A, 1);
    const Entity core = Node({0, 5}, NodeGrade::S, 30);
    // Dummy takes offsets from Middle, so subtracting Middle puts this one at (3, 3) in world
    // coordinates.
    const Entity atOrigin = Dummy(Vec2{3, 3} - Middle), byNode = Dummy({6, 5});
    AwaitAttack(lady);
    Step(3);

    Kill(outer);
    Step(3 * FramesPerSecond + 10);
    // Three times the 250 that a single burst costs the other dummy below.
    EXPECT_NEAR(Lost(atOrigin), 750, 15);
    EXPECT_FALSE(world.Exists(spare));
    EXPECT_FALSE(IsLocked(inner));
    EXPECT_TRUE(IsLocked(core));
    EXPECT_NEAR(Durability(), 44, 2);

    Kill(inner);
    Step(10);
    EXPECT_FALSE(world.Exists(burst));
    EXPECT_EQ(Lost(byNode), 250);

    // Hurt beforehand, so that a loss of 0 after the core falls means something: the cover must
    // enter its stage unhurt.
    Hurt(cover, 500);
    Kill(core);
    Step(20);
    EXPECT_TRUE(State().IsDefenseCoverStage);
    EXPECT_EQ(Lost(cover), 0);
    Cast<UseAreaSilentSkill>();
    Step(3);
    EXPECT_EQ(Count<SlowDown>(), 0);
}

class SilentLadyHudTest : public HudTest {
protected:
    static constexpr int Thunder = 2;

    SilentLadyHudTest()
    {
        for (int index = 0; index < 5; ++index)
            Hud().GetTeamSlot(index)->SetUnitId(Constant::DefaultZombieUnitId + index);
        // Names only SkillA, so the other skill slots take their default values.
        Player().EquipCharacterSkill = {.SkillA = Thunder};
        Player().Update();
        Hud().SetSkillActive(true);
    }

    // Runs the action at once, without a battle system to pass it on.
    static void Cast(SilentLadySkill skill) { DoMainTheadThing{skill}.Action(); }
    static bool IsUsable(Handle<CharacterSkillButton> skill) { return skill->Button->IsInteractable(); }

    static int SealedSlots()
    {
        int count = 0;
        for (int index = 0; index < Main::TeamSlotCount; ++index)
            count += Hud().GetTeamSlot(index)->GetSealState();
        return count;
    }
};

TEST_F(SilentLadyHudTest, SilenceSealsTwoSlotsAndCaptureOneSkill)
{
    Cast(SilentLadySkill::AreaSilent);
    Cast(SilentLadySkill::AbilityCapture);
    // Both skills start together and are told apart by time: the seals end between 4.9 and 6.9
    // seconds, the skill's lock between 6.9 and 7.1.
    StepSeconds(4.9);
    EXPECT_EQ(SealedSlots(), 2);
    StepSeconds(2);
    EXPECT_EQ(SealedSlots(), 0);
    EXPECT_FALSE(IsUsable(Hud().SkillA));
    EXPECT_TRUE(IsUsable(Hud().SkillB));
    StepSeconds(0.2);
    EXPECT_TRUE(IsUsable(Hud().SkillA));
}

TEST_F(SilentLadyHudTest, StagnationLocksAllAndLeavesACoolingSkillLocked)
{
    const float income = Player().EnergyIncreasePerSecond;
    // The cooldown of 10 seconds outlasts the stagnation, so its end must free SkillB but not this
    // one.
    Hud().SkillA->ShowColdDown(10);
    Cast(SilentLadySkill::EnergyStagnation);
    EXPECT_EQ(SealedSlots(), 5);
    EXPECT_EQ(Player().EnergyIncreasePerSecond, 0);
    EXPECT_FALSE(IsUsable(Hud().SkillB));
    StepSeconds(3.1);
    EXPECT_EQ(SealedSlots(), 0);
    EXPECT_EQ(Player().EnergyIncreasePerSecond, income);
    EXPECT_FALSE(IsUsable(Hud().SkillA));
    EXPECT_TRUE(IsUsable(Hud().SkillB));
}

TEST_F(SilentLadyHudTest, StagnationDoesNotLiftTheRulesOfATimedChallenge)
{
    // Static, because the goal keeps a pointer to it that stays set after the test body returns.
    static const LevelDataConfig challenge{.LevelType = LevelType::Challenge};
    Game::Goal->LevelDataConfig = &challenge;
    Game::Goal->SceneType = "challenge";
    Player().EquipCharacterSkill.SkillB = UserData::ChangeEnergySkillId;
    Cast(SilentLadySkill::EnergyStagnation);
    StepSeconds(3.1);
    // The income must stay at 0 when the stagnation ends, rather than go back to what it was
    // before.
    EXPECT_EQ(Player().EnergyIncreasePerSecond, 0);
    EXPECT_TRUE(IsUsable(Hud().SkillA));
    EXPECT_FALSE(IsUsable(Hud().SkillB));
}

} // namespace
} // namespace Testing
