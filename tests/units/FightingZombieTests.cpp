/*
 * Puts special zombies of the horde beside dummies and checks what their abilities do. A test
 * spawns the zombie, often pins its random choices by writing to its data component, lets frames
 * or seconds pass and then compares health, speed and buffs. Expected values come mostly from the
 * zombie's own component, so that a change of balance needn't break the test. Positions are chosen
 * to fall just inside or outside a range.
 */
#include "battle/ai/Evaluators.h"
#include "battle/combat/BuffStates.h"
#include "battle/combat/Buffs.h"
#include "engine/entities/Transforms.h"
#include "game/support/AbilityTest.h"
#include "render/sprites/SpriteComponents.h"
#include "units/specials/BoilingWaterData.h"
#include "units/specials/BrambleData.h"
#include "units/specials/EmberData.h"
#include "units/specials/MoleData.h"
#include "units/specials/ScorpionData.h"
#include "units/specials/SmokerData.h"
#include "units/specials/TrackerData.h"
#include "units/specials/ZombieArmorData.h"
#include "units/specials/ZombieHouseflyData.h"
#include "units/specials/ZombieMudData.h"

using namespace Gloamrun;
using namespace Testing;

namespace {

using Particle = SpriteSheetParticleValue;

constexpr int Ember = 10010, Mole = 10011, Boiler = 10014, Housefly = 10017, Tracker = 10018, Dog = 10019,
              Bramble = 10020, Scorpion = 10021, Smoker = 10022, Mud = 10023, Armored = 10024;

class FightingZombies : public AbilityTest {
protected:
    float Atk(Entity unit) const { return world.Get<AttackData>(unit).Atk(); }

    // Compares the current basic speed with the original one, so 1 means no rush. Slowdowns kept
    // in FixValue don't show here and are checked separately.
    float Pace(Entity unit) const
    {
        const Value& speed = world.Get<SpeedData>(unit).BasicValue;
        return speed.CurrentValue / speed.OriginalValue;
    }

    // The pointer to a member names the one weight that stays above zero, which makes the ember's
    // choice of style certain. The style must be one of the three weights cleared here.
    Entity SpawnEmber(int EmberData::*style, Vec2 position)
    {
        const Entity ember = Spawn(Ember, position);
        EmberData& data = world.Get<EmberData>(ember);
        data.FireKnifeWeight = data.FireRoadWeight = data.FireBombWeight = 0;
        data.*style = 1;
        data.UseFireKnifeProbability = 1;
        return ember;
    }
};

TEST_F(FightingZombies, AnEmbersKnifeSetsItsVictimAlight)
{
    const Entity ember = SpawnEmber(&EmberData::FireKnifeWeight, {5, 5});
    const Entity victim = Dummy({7, 5});
    ASSERT_TRUE(StepUntil([&] { return world.Has<OnFire>(victim); }));
    // The knife has hit but the fire has not yet ticked, so the loss is exactly one attack.
    EXPECT_EQ(Lost(victim), Atk(ember));
    const EmberData& data = world.Get<EmberData>(ember);
    EXPECT_EQ(world.Get<OnFire>(victim).Time, data.FireKnifeLifeTime);

    // With the ember gone no further knife can hit, and what the victim loses from here on is fire
    // alone: two ticks within 0.9 seconds.
    world.Destroy(ember);
    const float tick = world.Get<OnFire>(victim).Atk, before = Lost(victim);
    Fight(0.9f);
    EXPECT_NEAR(Lost(victim) - before, 2 * tick, 0.01f);
}

TEST_F(FightingZombies, AnEmbersTrailBurnsAndSlowsOnlyOtherTeams)
{
    const Entity ember = Pacify(SpawnEmber(&EmberData::FireRoadWeight, {5, 5}));
    const EmberData& data = world.Get<EmberData>(ember);
    Fight(0.5f);
    EXPECT_EQ(Count<FireRoad>(), 1);
    // Moved by hand, since the ember is pacified. The jump of 3.5 cells makes it leave a second
    // patch, while the first stays where the units below are placed.
    world.Get<PositionData>(ember).Value.x += 3.5f;
    const Entity human = Dummy({4.6f, 5});
    // Only 0.6 cells to the side of the trail, which is already enough to stay unhurt.
    const Entity aside = Dummy({5, 5.6f});
    const Entity friendly = Pacify(Spawn(Shambler, {5.3f, 5}));
    Fight(0.4f);
    EXPECT_EQ(Count<FireRoad>(), 2);
    EXPECT_NEAR(Lost(human), data.FireRoadAtk * Atk(ember), 0.01f);
    EXPECT_EQ(world.Get<SpeedData>(human).FixValue.Ratio, -data.LowSpeedValue);
    // One sum covers three units: the one beside the trail, the fellow zombie on it and the ember
    // itself.
    EXPECT_EQ(Lost(aside) + Lost(friendly) + Lost(ember), 0);
    Fight(data.FireRoadLifeTime);
    EXPECT_EQ(Count<FireRoad>(), 0);
}

TEST_F(FightingZombies, AnEmbersBombHurtsAndPushesForTwoSecondsButNotInAPause)
{
    const Entity ember = Pacify(SpawnEmber(&EmberData::FireBombWeight, {5, 5}));
    // The bomb hurts in every frame, so this is the damage of a single frame.
    const float perFrame = world.Get<EmberData>(ember).FireBombAtk * Atk(ember);
    const Entity victim = Dummy({5.5f, 5});
    Step(2);
    Kill(ember);
    Fight(1);
    EXPECT_EQ(Count<BombBomb>(), 1);
    // A hundred frames pass in the pause. Had the bomb hurt anyone during them, the total below
    // would be far too high.
    TimeSystem::Pause();
    Step(100);
    TimeSystem::Resume();
    Fight(2);
    // Two seconds of damage, allowing two frames either way. With frames of 1/60 second that would
    // be 120 hits, give or take two.
    EXPECT_NEAR(Lost(victim), perFrame * 2 / FrameTime(), perFrame * 2);
    EXPECT_GT(PositionOf(victim).x, 5.8f);
    EXPECT_EQ(Count<BombBomb>() + CountParticles(Particle::Smoker_dying), 0);
}

TEST_F(FightingZombies, AMoleDashesAmbushesAndRechargesFasterInAFight)
{
    const Entity mole = Spawn(Mole, {5, 5});
    const MoleData& data = world.Get<MoleData>(mole);
    const Entity victim = Dummy({12, 5});
    Step(3);
    // The dash covers the drawn distance in the drawn time, so its speed is the one divided by the
    // other.
    EXPECT_FLOAT_EQ(world.Get<SpeedData>(mole).BasicValue.CurrentValue,
                    data.MoveRange.RandomValue / data.MoveNeedTimeRange.RandomValue);

    float distanceBeforeJump = 0;
    // The distance is noted as long as the mole has not jumped, so the last value kept is the one
    // from just before the jump.
    ASSERT_TRUE(StepUntil([&] {
        const bool hasJumped = world.Has<MoleSpecialAtkState>(mole);
        if (!hasJumped)
            distanceBeforeJump = glm::distance(PositionOf(mole), PositionOf(victim));
        return hasJumped;
    }));
    EXPECT_NEAR(distanceBeforeJump, data.CheckRadius, 0.3f);
    EXPECT_LT(glm::distance(PositionOf(mole), PositionOf(victim)), 0.43f);
    EXPECT_EQ(Pace(mole), 1);

    Step(data.SpecialAtkNumberOfTimes + 1);
    // With three special attacks, for example, the victim would lose four times the mole's attack.
    EXPECT_EQ(Lost(victim), (1 + data.SpecialAtkNumberOfTimes) * Atk(mole)) << "Its ordinary bite opens the ambush.";
    EXPECT_EQ(world.Get<SpeedData>(victim).FixValue.Ratio, -data.SlowDownProportion);
    EXPECT_FALSE(world.Has<MoleSpecialAtkState>(mole));
    const float recharge = SecondsUntil([&] { return data.CurrentSpecialAtkNumberOfTimes > 0; });
    // The recharge must beat the plain cool-down by more than a second, yet not be faster than the
    // bonus allows. With a cool-down of 10 and a factor of 2, it has to lie between 4.8 and 9
    // seconds.
    EXPECT_GT(recharge, data.SpecialAtkColdDown / data.ColdDownRestoreSpeedAddProportion - 0.2f);
    EXPECT_LT(recharge, data.SpecialAtkColdDown - 1);
}

TEST_F(FightingZombies, ABoilerScaldsOneEnemyInEachOfThreeCellsThatItCanSee)
{
    // The wall fills the third column in the three middle rows and so stands between the boiler
    // and the hidden dummy. That dummy draws no water, and the supply stays full.
    SetMap(world, {"........", "..#.....", "..#.....", "..#.....", "........"});
    const Entity boiler = Pacify(Spawn(Boiler, {3.5f, 2.5f}));
    const BoilingWaterData& data = world.Get<BoilingWaterData>(boiler);
    const Entity hidden = Dummy({1.5f, 2.5f});
    Fight(1);
    EXPECT_EQ(data.CurrentWaterNumber, data.BringWaterMaxValue);

    // At 6.4 and 6.6 the first two share a cell, while the third stands in the next one. Only one
    // of the pair may be scalded.
    const Entity first = Dummy({6.4f, 2.5f});
    const Entity cellMate = Dummy({6.6f, 2.5f});
    const Entity beyond = Dummy({7.5f, 2.5f});
    Step(3);
    EXPECT_EQ(Count<WaterMove>(), 3);
    // Three splashes fly, but the whole volley costs a single unit of water.
    EXPECT_EQ(data.CurrentWaterNumber, data.BringWaterMaxValue - 1);
    Fight(1);
    EXPECT_EQ(Lost(first), data.AtkProportion * Atk(boiler));
    EXPECT_EQ(Lost(beyond), Lost(first));
    EXPECT_EQ(Lost(cellMate) + Lost(hidden), 0);
    EXPECT_NEAR(SecondsUntil([&] { return Count<WaterMove>() > 0; }), data.ClodDown - 1, 0.15f);
    Fight(data.ProduceInterval - data.ClodDown + 0.2f);
    // Two volleys have been thrown and one unit has been produced since. From a maximum of 3 the
    // supply would go to 2, then 1, and back to 2.
    EXPECT_EQ(data.CurrentWaterNumber, data.BringWaterMaxValue - 1);
}

TEST_F(FightingZombies, ABoilersPreyIsAnyUnitNotOfTheHordeNeutralsAndTheSecondHumanTeamToo)
{
    const auto stranger = [&](Vec2 position, int team) {
        return SetHp(Pacify(Spawn(Townsperson, position, team)), DummyHealth);
    };
    const Entity boiler = Pacify(Spawn(Boiler, {4.5f, 4.5f}));
    // Ten cells from the first boiler, so that each has a prey of its own: the neutral for one,
    // the second human team for the other.
    Pacify(Spawn(Boiler, {4.5f, 14.5f}));
    const Entity friendly = Pacify(Spawn(Shambler, {6.5f, 4.5f}));
    const Entity neutral = stranger({7.5f, 4.5f}, Constant::StaticTeamId);
    const Entity rival = stranger({7.5f, 14.5f}, Constant::Human2TeamId);
    Fight(1.5f);
    const float splash = world.Get<BoilingWaterData>(boiler).AtkProportion * Atk(boiler);
    EXPECT_EQ(Lost(neutral), splash);
    EXPECT_EQ(Lost(rival), splash);
    EXPECT_EQ(Lost(friendly), 0);
}

TEST_F(FightingZombies, AHouseflyBreedsThenSetsAFlyOnWhatItPassesAndItBitesSixTimes)
{
    const Entity zombie = Pacify(Spawn(Housefly, {10.5f, 10.5f}));
    ZombieHouseflyData& data = world.Get<ZombieHouseflyData>(zombie);
    // Both ends of the range are 5, which leaves nothing to chance in the bites counted below.
    data.AtkRange = {5, 5};
    data.CritProbability = 1;
    data.ReleaseCount = 1;
    const Entity onBorder = Dummy({10.5f + data.Range.x / 2, 10.5f});
    const Entity inside = Dummy({11.5f, 10.5f});
    // One span of five seconds more than there are flies to breed, which shows that the number
    // stops at CarryCount.
    Fight(5 * (data.CarryCount + 1));
    EXPECT_EQ(Count<HouseFly>(), data.CarryCount);
    // For three flies, for example, the ratio would be 1.5.
    EXPECT_EQ(world.Get<SpeedData>(zombie).FixValue.Ratio, 0.75f + 0.25f * data.CarryCount);
    EXPECT_EQ(Lost(onBorder), 0) << "It has not walked yet.";

    // Six moves up and six down bring the zombie back to where it began. It has walked, yet the
    // dummy on the border is still on the border.
    for (int step = 0; step < 12; ++step) {
        world.Get<PositionData>(zombie).Value.y += step % 2 ? -0.4f : 0.4f;
        Step();
    }
    Fight(5);
    // Six bites: five of 5 points each and one that depends on the zombie's own attack.
    EXPECT_EQ(Lost(onBorder), 5 * 5 + data.AtkRatio * Atk(zombie));
    EXPECT_EQ(Lost(inside), 0);

    world.Add(zombie, Sprint{.Time = 0.2f});
    Fight(1);
    // A Sprint of 0.2 seconds would have run out long ago; on this zombie it has become endless.
    EXPECT_EQ(world.Get<Sprint>(zombie).Time, EndlessBuffTime);
    world.Destroy(zombie);
    Step(2);
    EXPECT_EQ(Count<HouseFly>() + CountParticles(Particle::IdolMike), 0);
}

TEST_F(FightingZombies, ATrackerRushesOnlyWhileItsTargetIsNear)
{
    const Entity tracker = Spawn(Tracker, {5, 5});
    const TrackerData& data = world.Get<TrackerData>(tracker);
    const Entity prey = Dummy({12, 5});
    ASSERT_TRUE(StepUntil([&] { return data.Enable; }));
    EXPECT_NEAR(glm::distance(PositionOf(tracker), PositionOf(prey)), data.TriggerDistance, 0.1f);
    EXPECT_FLOAT_EQ(Pace(tracker), data.SpeedScale);
    EXPECT_EQ(world.Get<UnitData>(tracker).UnitAnimType, UnitAnimType::CustomSkill0);
    // Two cells further off is beyond the trigger distance again, and the rush must stop within
    // one step.
    world.Get<PositionData>(prey).Value.x += 2;
    Step();
    EXPECT_EQ(Pace(tracker), 1);
}

TEST_F(FightingZombies, ADogsBarkCallsNearbyZombiesButNoDogs)
{
    const Entity dog = Spawn(Dog, {15, 15});
    const DogTrackerData& data = world.Get<DogTrackerData>(dog);
    const Entity prey = Dummy({18, 15});
    // One cell inside twice the trigger distance, and the next zombie is one cell outside it. With
    // a trigger distance of 5 that is 9 cells against 11. The second dog is close by but must not
    // answer.
    const Entity called = Pacify(Spawn(Shambler, {15 - 2 * data.TriggerDistance + 1, 15}));
    Pacify(Spawn(Shambler, {15, 15 + 2 * data.TriggerDistance + 1}));
    Pacify(Spawn(Dog, {15, 13}));
    ASSERT_TRUE(StepUntil([&] { return world.Has<DogConvene>(called); }));
    // Copied now, because the dog is destroyed before the called zombie arrives. The call has to
    // last its 30 seconds without it.
    const Vec2 meetingPoint = PositionOf(dog);
    EXPECT_EQ(Count<DogConvene>(), 1);
    EXPECT_EQ(CountParticles(Particle::Dog_Barking), 1);
    EXPECT_FLOAT_EQ(Pace(dog), data.SpeedScale);

    world.Destroy(prey);
    world.Destroy(dog);
    EXPECT_NEAR(SecondsUntil([&] { return !world.Has<DogConvene>(called); }), 30, 0.1f);
    EXPECT_LT(glm::distance(PositionOf(called), meetingPoint), 0.6f);
}

TEST_F(FightingZombies, ABramblesVolleyTakesTheNearestThatItCanSee)
{
    SetMap(world, {"........", "........", "........", "...#....", "........", "........", "........"});
    const Entity bramble = Spawn(Bramble, {4.5f, 3.5f});
    BrambleData& data = world.Get<BrambleData>(bramble);
    // Room for two victims. The neutral at one cell and the human at two are taken, the dummy at
    // three is one too many, and the wall hides the fourth.
    data.MostAtkNumber = data.CurrentSurplusNumber = 2;
    const Entity behindWall = Dummy({2.5f, 3.5f});
    const Entity tooMany = Dummy({7.5f, 3.5f});
    const Entity human = Dummy({6.5f, 3.5f});
    const Entity neutral = SetHp(Pacify(Spawn(Townsperson, {4.5f, 4.5f}, Constant::StaticTeamId)), DummyHealth);
    // Two and a half intervals give two hits, with half an interval to spare on either side.
    Fight(2.5f * data.DamageInterval);
    EXPECT_EQ(Lost(human), 2 * Atk(bramble));
    EXPECT_EQ(Lost(neutral), 2 * Atk(bramble));
    EXPECT_EQ(Lost(behindWall) + Lost(tooMany), 0);
    EXPECT_EQ(world.Get<SpeedData>(human).FixValue.Ratio, -data.SlowDownPercentage);
    EXPECT_EQ(PositionOf(bramble), Vec2(4.5f, 3.5f));
}

TEST_F(FightingZombies, AScorpionIsUnseenUntilItStrikesAndHitsPutOffItsHiding)
{
    const Entity scorpion = Spawn(Scorpion, {5, 5});
    ScorpionData& data = world.Get<ScorpionData>(scorpion);
    data.StealthProbability = 1;
    const Entity guard = Arm(SetHp(Spawn(Townsperson, {9, 5}), DummyHealth), Pistol);
    // Without this the guard could run away instead of standing there to shoot.
    world.Remove<EscapeEvaluate>(guard);
    Step(3);
    EXPECT_EQ(world.Get<SpriteColor>(scorpion).Value.a, 0.2f);
    EXPECT_EQ(world.Get<SpeedData>(scorpion).FixValue.Ratio, -data.SlowDownPercentage);
    ASSERT_TRUE(StepUntil([&] { return Lost(guard) > 0; }));
    // The guard had a pistol all along, so an unhurt scorpion at its first strike means that it
    // was not shot at on the way.
    EXPECT_EQ(Lost(scorpion), 0);
    EXPECT_EQ(world.Get<SpriteColor>(scorpion).Value.a, 1);
    EXPECT_EQ(world.Get<SpeedData>(scorpion).FixValue.Ratio, 0);

    world.Destroy(guard);
    Fight(1);
    // A second of peace has already passed. The full StealthInterval is expected from here, so the
    // hit has started the wait afresh.
    Hurt(scorpion, 1);
    EXPECT_NEAR(SecondsUntil([&] { return world.Has<ZombieStealth>(scorpion); }), data.StealthInterval, 0.1f);
}

TEST_F(FightingZombies, ASmokersCloudIsTallerThanWideAndTicksEverySecond)
{
    const Entity smoker = Pacify(Spawn(Smoker, {10, 10}));
    // Taken as a copy, since the smoker is killed before the values are used.
    const SmokerData data = world.Get<SmokerData>(smoker);
    // Above, 0.9 of the scale is still inside the cloud; beside it, 0.6 is already outside.
    const Entity above = Dummy({10, 10 + 0.9f * data.Scale});
    const Entity beside = Dummy({10 + 0.6f * data.Scale, 10});
    const Entity friendly = Pacify(Spawn(Shambler, {10, 9.5f}));
    Kill(smoker);
    Fight(0.5f);
    EXPECT_EQ(Lost(above), data.Atk);
    Fight(data.Time + 1);
    // One tick for each second of the cloud's life: a Time of 5 would make five.
    EXPECT_EQ(Lost(above), data.Atk * data.Time);
    EXPECT_EQ(Lost(beside) + Lost(friendly), 0);
    EXPECT_EQ(Count<PoisonArea>() + CountParticles(Particle::Smoker_dying), 0);
}

TEST_F(FightingZombies, AMudZombieSlowsAttacksAndBlindsOnceWhenItDies)
{
    const Entity mud = Spawn(Mud, {10, 10});
    const ZombieMudData data = world.Get<ZombieMudData>(mud);
    const Entity victim = Dummy({10.5f, 10});
    // Held by reference, so the interval read below is the one after the mud has struck.
    const AttackData& attack = world.Get<AttackData>(victim);
    ASSERT_TRUE(StepUntil([&] { return Lost(victim) > 0; }));
    EXPECT_FLOAT_EQ(attack.AttackInterval(), data.IncreaseAttackInterval + attack.BasicAttackInterval / 2);

    Kill(mud);
    ASSERT_TRUE(StepUntil([&] { return world.Has<Blinding>(victim); }, 1));
    EXPECT_EQ(world.Get<Blinding>(victim).MissProbability, data.MissProbability);
    // Arrives after the burst. Staying unblinded shows that it strikes once and leaves no lasting
    // area.
    const Entity latecomer = Dummy({10, 10.5f});
    Step(5);
    EXPECT_FALSE(world.Has<Blinding>(latecomer));
    // The five frames stepped for the latecomer already count towards the blindness and are taken
    // off.
    EXPECT_NEAR(SecondsUntil([&] { return !world.Has<Blinding>(victim); }), data.BlindingTime - 5 * FrameTime(), 0.1f);
}

TEST_F(FightingZombies, ArmourBreaksLayerByLayerAndGrowsBackInPeace)
{
    const Entity zombie = SetHp(Spawn(Armored, {5, 5}), 200);
    world.Add(zombie,
              ZombieArmorData{
                  .ArmorNumber = 1.5f, .ArmorHpProportion = 0.25f, .WaitRestoreHpTime = 2, .LockHpInterval = 0.5f});
    Step(3);
    const auto& layers = world.Get<Buffer<ArmorData>>(zombie);
    ASSERT_EQ(layers.size(), 2);
    EXPECT_EQ(CountParticles(Particle::Armor), 1);

    // Each hit of 500 breaks one layer and passes nothing on to the health. The third meets no
    // armour, and its 10 points cost 15. The second between hits is longer than LockHpInterval.
    for (const float damage : {500, 500, 10}) {
        Hurt(zombie, damage);
        Fight(1);
    }
    EXPECT_EQ(Lost(zombie), 15);
    EXPECT_EQ(CountParticles(Particle::Armor), 0);

    // The wait for new armour is two seconds from the last hit, and one of them passed in the
    // loop.
    EXPECT_NEAR(SecondsUntil([&] { return !layers.empty(); }), 1, 0.1f);
    Hurt(zombie, 20);
    Fight(1.5f);
    // The new layer has 30 of its 50 left. After 1.5 seconds it hasn't recovered yet; at 2.5 the
    // wait of two is over and it is full. The second layer takes longer still.
    EXPECT_EQ(layers.back().Hp, Value(50, 30));
    EXPECT_EQ(CountParticles(Particle::Armor), 1);
    Fight(1);
    EXPECT_EQ(layers.size(), 1);
    EXPECT_TRUE(layers.back().HasHpFull());
    Fight(6);
    EXPECT_EQ(layers.size(), 2);
}

} // namespace
