/*
 * Steps a small battle frame by frame and checks how timed buffs start, act and end, mostly on one
 * zombie that the fixture spawns with 1000 hit points. Tests add buff components straight to an
 * entity, let the clock run and read back hit points, speed, colour or leftover state components.
 * Buff durations are in battle time, so longer waits go through StepBattleSeconds, while plain
 * Step counts frames where the exact frame matters.
 */
#include "battle/combat/BuffStates.h"
#include "battle/combat/Buffs.h"
#include "battle/combat/WeaponComponents.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/LevelSystem.h"
#include "battle/core/TimeSystem.h"
#include "game/support/FightTest.h"
#include "render/sprites/SpriteComponents.h"

namespace Testing {
namespace {

using namespace Gloamrun;

class Buffs : public FightTest {
protected:
    static constexpr float Health = 1000;

    // Battle time runs at DefaultTimeSpeed, so dividing here lets a wait be compared directly with
    // a buff's Time.
    static void StepBattleSeconds(double seconds) { StepSeconds(seconds / TimeSystem::DefaultTimeSpeed); }

    const Entity zombie = SetHp(Pacify(Spawn(Shambler, {5.5f, 5.5f})), Health);
};

TEST_F(Buffs, AHitHandsOutACopyThatIsNeitherRenewedNorStacked)
{
    const Entity hitter = world.Create();
    const Entity creator = world.Create(BuffCreator{}, Buffer<ActingOnEntityBuffer>{}, LockHp{.ConfigTime = 1});
    const auto hit = [&] { world.Append(creator, ActingOnEntityBuffer{hitter, zombie}); };
    hit();
    Step();
    EXPECT_EQ(world.Get<LockHp>(zombie).Creator, hitter);

    StepBattleSeconds(0.6);
    hit();
    // The second hit comes at 0.6 and the check at 1.2. A lock of length 1 is gone by then, but
    // one renewed at 0.6 would last until 1.6. The damage of 10 falls inside the lock, hence the
    // full health below.
    Hurt(zombie, 10);
    StepBattleSeconds(0.6);
    EXPECT_FALSE(world.Has<LockHp>(zombie));
    EXPECT_EQ(Hp(zombie), Health);
    EXPECT_EQ(world.Get<LockHp>(creator).ConfigTime, 1);
}

TEST_F(Buffs, ModifiersAddUpAndAreUndoneExactlyEvenWhenOverwritten)
{
    const SpeedData& speed = world.Get<SpeedData>(zombie);
    const AttackData& attack = world.Get<AttackData>(zombie);
    const float plainSpeed = speed.Value();
    const float plainInterval = attack.AttackInterval();
    world.Add(zombie, SlowDown{.Time = 1, .FixValue = {0.5f, 0}});
    world.Add(zombie, Sprint{.Time = EndlessBuffTime, .FixValue = {0.25f, 1}});
    world.Add(zombie, AdjustAttackInterval{.Time = 1, .FixValue = {1, 0}});
    Step(3);
    // Ratios are summed before they multiply: 1 - 0.5 + 0.25 = 0.75, and then the flat 1 is added.
    // The attack modifier divides instead, 1 / (1 + 1), so the interval is halved.
    EXPECT_FLOAT_EQ(speed.Value(), plainSpeed * 0.75f + 1);
    EXPECT_FLOAT_EQ(attack.AttackInterval(), plainInterval / 2);

    world.Get<SlowDown>(zombie).FixValue = {0.9f, 0};
    world.Get<AdjustAttackInterval>(zombie).FixValue = {3, 0};
    world.Get<Sprint>(zombie).FixValue = {1, 0};
    Step();
    // The sprint's new value counts at once, 1 - 0.5 + 1 = 1.5, but the slow-down still acts with
    // the 0.5 it began with. Its end must take back that 0.5 and not the 0.9 written over it, or
    // the exact comparisons below fail.
    EXPECT_FLOAT_EQ(speed.Value(), plainSpeed * 1.5f);

    StepBattleSeconds(3);
    EXPECT_EQ(speed.Value(), plainSpeed * 2);
    world.Remove<Sprint>(zombie);
    Step(3);
    EXPECT_EQ(speed.Value(), plainSpeed);
    EXPECT_EQ(attack.AttackInterval(), plainInterval);
}

TEST_F(Buffs, StealthAndBlindingLeaveTheLookAsItWas)
{
    float& alpha = world.Get<SpriteColor>(zombie).Value.a;
    alpha = 0.7f;
    for (int round = 0; round < 2; ++round) {
        world.Add(zombie, Stealth{.Time = 1});
        world.Add(zombie, Blinding{.Time = 1});
        StepBattleSeconds(0.6);
        const Entity sign = world.Get<BlindingState>(zombie).Effect;
        EXPECT_EQ(alpha, 0);
        EXPECT_TRUE(world.Exists(sign));
        StepBattleSeconds(0.6);
        EXPECT_EQ(alpha, 0.7f);
        EXPECT_FALSE(world.Exists(sign));
    }
}

TEST_F(Buffs, HurtingBuffsTickUntilTheyRunOut)
{
    world.Add(zombie, Poison{.Time = 3.5f, .Interval = 1, .Atk = 1});
    world.Add(zombie, OnFire{.Time = 2.5f, .Atk = 10, .AtkInterval = 1});
    world.Add(zombie, ElectricShock{.Time = 1.5f, .Atk = 100, .AttackInterval = 1});
    const Entity fireproof = SetHp(Pacify(Spawn(Shambler, {9, 9})), Health);
    world.Add(fireproof, world.Get<OnFire>(zombie));
    world.Add<AntiOnFire>(fireproof);
    StepBattleSeconds(5);
    // The first tick comes at once, so a buff of 3.5 with interval 1 ticks at 0, 1, 2 and 3.
    // Poison takes 4 * 1, fire 3 * 10 and shocks 2 * 100, together 234; the digits show which buff
    // miscounts.
    EXPECT_EQ(Hp(zombie), Health - 234);
    EXPECT_EQ(Hp(fireproof), Health);
    EXPECT_EQ(Count<OnFireState>(), 0);
}

// A burn reaches the damage system directly; poison and shocks are appended among the end-of-frame commands.
TEST_F(Buffs, ABurnHurtsInItsOwnFrameAndPoisonAndShocksInTheNext)
{
    const Entity poisoned = SetHp(Pacify(Spawn(Shambler, {9.5f, 5.5f})), Health);
    const Entity shocked = SetHp(Pacify(Spawn(Shambler, {13.5f, 5.5f})), Health);
    world.Add(zombie, OnFire{.Time = 9, .Atk = 1, .AtkInterval = 9});
    world.Add<OnFireState>(zombie);
    world.Add(poisoned, Poison{.Time = 9, .Interval = 9, .Atk = 1});
    world.Add(shocked, ElectricShock{.Time = 9, .Atk = 1, .AttackInterval = 9});
    Step();
    EXPECT_EQ(Hp(zombie), Health - 1);
    EXPECT_EQ(Hp(poisoned), Health);
    EXPECT_EQ(Hp(shocked), Health);
    Step();
    EXPECT_EQ(Hp(poisoned), Health - 1);
    EXPECT_EQ(Hp(shocked), Health - 1);
}

TEST_F(Buffs, APoisonedCorpseIsCountedOnceAndRemovedOnTime)
{
    const Entity human = Pacify(Spawn(Townsperson, {20, 20}));
    // The poison does not run out before its victim is gone, so a count of one shows that it
    // cannot turn one corpse into several deaths.
    world.Add(human, Poison{.Time = EndlessBuffTime, .Interval = 0.5f, .Atk = 10000});
    StepBattleSeconds(3.3);
    EXPECT_FALSE(world.Exists(human));
    EXPECT_EQ(LevelSystem::DeadCount, 1);
}

TEST_F(Buffs, AurasHealForTheirOwnTeamWithinFourCellsBeyondFullHealth)
{
    // The living neighbours stand four cells off on both axes, five cells off on one, and two
    // cells off but in the other team. The bodies are four off, five off, and near but human.
    Pacify(Spawn(Shambler, {9.5f, 9.5f}));
    Pacify(Spawn(Shambler, {10.5f, 5.5f}));
    Pacify(Spawn(Shambler, {5.5f, 7.5f}, Constant::HumanTeamId));
    for (const Entity body :
         {Spawn(Shambler, {1.5f, 5.5f}), Spawn(Shambler, {0.5f, 3.5f}), Spawn(Townsperson, {5.5f, 3.5f})})
        world.Add<Dead>(body);
    Step();
    const float share = Health * TimeSystem::DeltaTime();

    world.Add(zombie, AbsorbZombie{.Ratio = 1});
    Step(2);
    EXPECT_FLOAT_EQ(Hp(zombie), Health + 2 * share);
    world.Add(zombie, AbsorbDeadBody{.Ratio = 1});
    Step(2);
    EXPECT_FLOAT_EQ(Hp(zombie), Health + 3 * share);
}

TEST_F(Buffs, ARestraintFreesBothSidesHoweverItEnds)
{
    enum End { TimeIsUp, WeaponLost, VictimDies, VictimVanishes };
    for (const End end : {TimeIsUp, WeaponLost, VictimDies, VictimVanishes}) {
        SCOPED_TRACE(end);
        const Entity victim = SetHp(Pacify(Spawn(Shambler, {20, 20})), Health);
        const Entity wielder = Arm(Pacify(Spawn(Townsperson, {22, 20})), Knife);
        const Entity weapon = world.Get<LinkWeaponData>(wielder).WeaponEntity;
        // The restraint names the weapon, not its wielder, as Creator, so the wielder must be
        // freed even after the weapon is destroyed.
        world.Add(
            victim,
            SOTRestraint{.Creator = weapon, .Time = 100, .ElectricShockDamage = 3, .ElectricShockAttackInterval = 1});
        Step(5);
        EXPECT_TRUE(world.Has<Dizziness>(wielder));
        EXPECT_EQ(Hp(victim), Health - 3);

        switch (end) {
        case TimeIsUp:
            world.Get<SOTRestraint>(victim).Time = 0;
            break;
        case WeaponLost:
            world.Destroy(weapon);
            break;
        case VictimDies:
            Kill(victim);
            break;
        case VictimVanishes:
            world.Destroy(victim);
            break;
        }
        Step(3);
        // Counts cannot be negative, so a sum of zero means that each is zero. They cover the
        // whole world, which is not cleared between rounds, so a leftover from one ending can also
        // fail the following ones.
        EXPECT_EQ(Count<Dizziness>() + Count<ElectricShock>() + Count<SOTRestraintState>(), 0);
    }
}

} // namespace
} // namespace Testing
