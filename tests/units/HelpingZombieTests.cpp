/*
 * Runs zombies that support their horde rather than fight through the simulation: healing, sharing
 * blood, merging, earning currency, giving birth and being pushed along a path. Tests spawn units,
 * overwrite parts of their component data to make the outcome exact, step the battle, and then
 * compare health, purse, position or entity counts with worked numbers. Several of these units
 * cease to exist during their test, so values needed afterwards are copied out of their components
 * first, while references are used for watching live state.
 */
#include "battle/ai/Evaluators.h"
#include "battle/combat/Buffs.h"
#include "battle/combat/WeaponComponents.h"
#include "engine/entities/Transforms.h"
#include "game/support/AbilityTest.h"
#include "game/support/PresentationTest.h"
#include "render/sprites/AnimationComponents.h"
#include "render/sprites/SpriteComponents.h"
#include "units/frame/Geometry.h"
#include "units/specials/DedicationData.h"
#include "units/specials/EnergyNucleationData.h"
#include "units/specials/MinerData.h"
#include "units/specials/MixData.h"
#include "units/specials/TransportCarrier.h"
#include "units/specials/WitchSystem.h"
#include "units/specials/ZombieMotherData.h"
#include "units/specials/ZombieNestData.h"

using namespace Gloamrun;
using namespace Testing;

namespace {

constexpr int Witch = 10012, Mix = 10013, EnergyZombie = 10015, Miner = 10016, Nest = 10025, Mother = 10026;

class HelpingZombies : public AbilityTest {
protected:
    // The presentation is loaded for the whole fixture because the mix test reads animation frames
    // and sprite colour.
    HelpingZombies() { LoadPresentation(); }

    // It does not heal of its own accord.
    Entity Wounded(Vec2 position, float health, float maximum = 1000, int kind = Shambler)
    {
        // Without OutOfBattleData the health stays as set here, so later differences come from the
        // ability under test. The maximum goes first into Hp and the current health second, the
        // reverse of the parameter order.
        const Entity zombie = Pacify(Spawn(kind, position));
        world.Remove<OutOfBattleData>(zombie);
        world.Get<HPData>(zombie).Hp = {maximum, health};
        return zombie;
    }

    static double Purse(CurrencyType type) { return Player().GetCurrencyValue(type); }
};

TEST_F(HelpingZombies, AWitchPaysForAPoolThatHealsAroundABadlyHurtZombie)
{
    const Entity witch = Wounded({10, 10}, 100, 100, Witch);
    // The reference shows the live bottle count, while the int below keeps the count from the
    // start for comparison.
    const DedicationData& data = world.Get<DedicationData>(witch);
    const int bottles = data.BloodBottleNumber;
    // At 310 of 1000 the bystander is not hurt badly enough to bring out a bottle, even after a
    // full cooldown. The patient at 300 is. Once the pool is there, it heals both by about 75, to
    // 385 and 375.
    const Entity bystander = Wounded({14, 9}, 310);
    Fight(data.ColdDown + 0.2f);
    EXPECT_EQ(data.BloodBottleNumber, bottles);

    const Entity patient = Wounded({14, 10}, 300);
    const Entity incurable = Wounded({15, 8}, 500);
    // The injury must block the pool's healing, so this zombie stays at exactly 500 although it
    // lies close to the patient.
    world.Add<SeriousInjury>(incurable);
    const Entity human = Dummy({14, 8});
    Hurt(human, 100);
    ASSERT_TRUE(StepUntil([&] { return Count<BloodBottleMove>() > 0; }));
    // The witch began with 100, so the bottle cost her 40 health.
    EXPECT_EQ(Hp(witch), 60);
    Fight(2.5f);
    EXPECT_EQ(data.BloodBottleNumber, bottles - 1);
    EXPECT_NEAR(Hp(patient), 375, 2);
    EXPECT_NEAR(Hp(bystander), 385, 2);
    EXPECT_EQ(Hp(incurable), 500);
    EXPECT_EQ(Lost(human), 100);
    // Counts cannot be negative, so a sum of zero proves that both the pool and the bottle are
    // gone.
    EXPECT_EQ(Count<RestoreHpRange>() + Count<BloodBottleMove>(), 0);
}

TEST_F(HelpingZombies, ABottleThatWouldJumpItsTargetsCellLandsOnTheTarget)
{
    // One full step would lead from cell (4, 5) to (5.1, 4.95) in cell (5, 4), passing the target
    // in cell (5, 5) on both axes. FlyTo must therefore report arrival and put the bottle exactly
    // on the target.
    Vec3 bottle{4.8f, 5.1f, 0};
    EXPECT_TRUE(Abilities::FlyTo(bottle, {0.3f, -0.15f}, {5.01f, 5.005f}));
    EXPECT_EQ(Vec2(bottle), Vec2(5.01f, 5.005f));
}

TEST_F(HelpingZombies, SharingBloodLevelsTheHordeInTheCircleEvenAboveItsMaximum)
{
    // The two that count hold 100 + 20, so both end at 60, which lifts the weak one above its
    // maximum of 40. Had the injured zombie with 1 health taken part, the share would be about 40.
    const Entity strong = Wounded({5, 5}, 100);
    const Entity weak = Wounded({6, 5}, 20, 40);
    // It stands exactly 2 from the centre, which shows that the edge of the circle is excluded.
    const Entity outside = Wounded({7, 5}, 1);
    world.Add<SeriousInjury>(Wounded({5, 6}, 1));
    Dummy({5, 4});
    WitchSystem::ShareOfBloodInRangeZombie(world, {5, 5}, 2);
    EXPECT_EQ(Hp(strong), 60);
    EXPECT_EQ(Hp(weak), 60);
    EXPECT_EQ(Hp(outside), 1);
}

TEST_F(HelpingZombies, AMixSwallowsItsFillAndReleasesTheirSum)
{
    const Entity mix = Spawn(Mix, {10.5f, 10.5f});
    MixData& data = world.Get<MixData>(mix);
    // A fill of two makes the third, farthest zombie surplus.
    data.MixZombieNumber = 2;
    const float loading = data.MixWaitTime;
    const auto offer = [&](Vec2 position, float health, int attack, float speed) {
        // The offered health becomes the maximum, and the current health is just 1. The sum
        // checked below can thus come from the maxima alone.
        const Entity zombie = Wounded(position, 1, health);
        world.Get<AttackData>(zombie).BasicAtk = attack;
        world.Get<SpeedData>(zombie).BasicValue = Value(speed);
        return zombie;
    };
    const Entity first = offer({11.5f, 10.5f}, 100, 10, 2);
    offer({10.5f, 9}, 60, 15, 3);
    const Entity surplus = offer({7, 10.5f}, 500, 50, 5);

    ASSERT_TRUE(StepUntil([&] { return world.Has<MixLoadingState>(mix); }));
    int latestFrame = 0;
    // The predicate doubles as a probe: it runs while the mix is loading and keeps the highest
    // frame seen in the skill animation. An animation that restarted all the time would leave that
    // at 0.
    const auto hasReleased = [&] {
        if (world.Get<SpriteSheetAnimatorData>(mix).AnimationIndex == static_cast<int>(UnitAnimType::CustomSkill0))
            latestFrame = std::max(latestFrame, world.Get<SpriteIndex>(mix).Value);
        return IsDead(mix);
    };
    EXPECT_NEAR(SecondsUntil(hasReleased), loading, 0.1f);
    EXPECT_GT(latestFrame, 0) << "Its stun must not keep restarting the loading animation.";
    Step();
    EXPECT_EQ(world.Get<SpriteColor>(first).Value.a, 0);
    // Being dead, swallowed or slowed would each make the expression true, so one check rules out
    // all three for the surplus zombie.
    EXPECT_FALSE(IsDead(surplus) || world.Has<MixedData>(surplus) || world.Has<SlowDown>(surplus));
    const Entity product = world.Query<const MixIData>().First();
    // The maxima 100 + 60 give 160, of which three quarters are 120. The attacks 10 + 15 come out
    // as half, 12.5 cut to 12, and the speeds 2 and 3 as their mean, 2.5.
    EXPECT_EQ(world.Get<HPData>(product).Hp, Value(120));
    EXPECT_EQ(world.Get<AttackData>(product).BasicAtk, 12);
    EXPECT_EQ(world.Get<SpeedData>(product).BasicValue.OriginalValue, 2.5f);
}

TEST_F(HelpingZombies, AZombieHeldBackByAWallIsFreedWhenTheMixIsGone)
{
    // The wall fills the middle column from top to bottom, so the zombie cannot reach the mix, yet
    // it is held at speed 0 until the mix is destroyed.
    SetMap(world, {"..#..", "..#..", "..#.."});
    const Entity mix = Spawn(Mix, {3.5f, 1.5f});
    const Entity held = Spawn(Shambler, {0.5f, 1.5f});
    Fight(2);
    EXPECT_EQ(world.Get<SpeedData>(held).Value(), 0);
    world.Destroy(mix);
    Step(3);
    EXPECT_GT(world.Get<SpeedData>(held).Value(), 0);
}

TEST_F(HelpingZombies, AnEnergyZombieStrollsYieldsFourTimesAndIsGone)
{
    const Entity source = Spawn(EnergyZombie, {15, 15});
    const Entity human = Dummy({15.5f, 15});
    EnergyNucleationData& live = world.Get<EnergyNucleationData>(source);
    live.EnergyDoubleWeight = 100;
    // The copy is taken after the weight is changed and outlives the zombie, whose own component
    // can't be read once the entity is gone.
    const EnergyNucleationData data = live;
    ASSERT_TRUE(StepUntil([&] { return world.Has<EnergyNucleationWaitingState>(source); }));
    EXPECT_GT(glm::distance(PositionOf(source), {15, 15}), 1);

    const std::pair<float, float> stages[] = {{data.FirstAddWaitTime, data.FirstAddEnergy},
                                              {data.SecondAddWaitTime, data.SecondAddEnergy},
                                              {data.ThirdAddWaitTime, data.ThirdAddEnergy},
                                              {data.LastAddWaitTime, 2 * data.LastAddEnergy}};
    for (const auto& [seconds, energy] : stages) {
        // Emptying the purse lets each stage's yield be read as an absolute amount. The last stage
        // is expected to pay double because of the weight set above.
        Player().GetCurrency(CurrencyType::Energy).Value = 0;
        // The flag goes up when a stage's wait begins and down when it pays out, so the time
        // between the two is the wait itself.
        ASSERT_TRUE(StepUntil([&] { return live.IsCanCheckProduceTime; }));
        EXPECT_NEAR(SecondsUntil([&] { return !live.IsCanCheckProduceTime; }), seconds, 0.1f);
        EXPECT_EQ(Purse(CurrencyType::Energy), energy);
    }
    EXPECT_LT(SecondsUntil([&] { return !world.Exists(source); }), data.PathFindingSuccessWaitTime + 0.2f);
    EXPECT_EQ(Lost(human), 0);
}

TEST_F(HelpingZombies, AMinerWalksOffSwingsAndLeavesItsFinds)
{
    const Entity miner = Spawn(Miner, {15, 15});
    MinerData& data = world.Get<MinerData>(miner);
    // Three finds of 4 give the 12 expected below, since the upper end of the range {4, 5} is not
    // drawn. Fields left out here take their defaults.
    data = {
        .MoveTime = 10, .MinMoveCell = 2, .DigTime = 3, .MatCount = 3, .BioMatWeight = 1, .BioMatRangeCount = {4, 5}};
    const double before = Purse(CurrencyType::BiologicalMaterial);
    // Digging starts in under 5 seconds although MoveTime is 10, so the walk ends before its time
    // runs out.
    EXPECT_LT(SecondsUntil([&] { return data.BehaviorStatus == MinerBehaviorStatus::Dig; }), 5);
    EXPECT_GT(glm::distance(PositionOf(miner), {15, 15}), 1.5f);

    int swings = 0;
    const auto isGone = [&] {
        // Existence is tested first because data refers to the miner's own component. Six swings,
        // one per half second of the 3 seconds, are counted once by the weapon request and once by
        // the timer reset, which makes 12.
        swings += Count<UseWeapon>() + (world.Exists(miner) && data.NextDigTime == 0.5f);
        return !world.Exists(miner);
    };
    EXPECT_NEAR(SecondsUntil(isGone), 3, 0.15f);
    EXPECT_EQ(swings, 2 * 6) << "Each swing is both timed and handed to the pick.";
    Fight(5);
    EXPECT_EQ(Purse(CurrencyType::BiologicalMaterial) - before, 12);
    EXPECT_EQ(Count<WeaponData>(), 0);
}

TEST_F(HelpingZombies, WithNowhereToGoTheWanderersWorkWhereTheyStand)
{
    // The map has a single open cell, and both wanderers stand in it.
    SetMap(world, {"###", "#.#", "###"});
    const Entity miner = Spawn(Miner, {1.3f, 1.5f});
    const Entity source = Spawn(EnergyZombie, {1.7f, 1.5f});
    EnergyNucleationData& data = world.Get<EnergyNucleationData>(source);
    // Starting at stage 4 skips the earlier yields, and the weights rule out energy in favour of
    // stardust.
    data.ProduceStage = 4;
    data.EnergyDoubleWeight = 0;
    data.GetStarDustWeight = 100;
    data.StarDustRange = {3, 4};
    // The miner must not find stardust, or the purse would hold more than the 3 that come from the
    // other zombie.
    world.Get<MinerData>(miner).StarDustWeight = 0;
    const double before = Purse(CurrencyType::Stardust);
    const float digTime = world.Get<MinerData>(miner).DigTime;
    EXPECT_NEAR(SecondsUntil([&] { return !world.Exists(miner); }), digTime, 0.15f);
    ASSERT_TRUE(StepUntil([&] { return !world.Exists(source); }));
    Fight(5);
    EXPECT_EQ(Purse(CurrencyType::Stardust) - before, 3);
}

TEST_F(HelpingZombies, ANestBurstsIntoAWeakerBroodUnlessItIsKilledFirst)
{
    const Entity nest = Spawn(Nest, {10, 10});
    const ZombieNestData data = world.Get<ZombieNestData>(nest);
    // A sample of the brood's kind gives the full health to compare with. It is destroyed before
    // the brood is counted.
    const Entity sample = Spawn(data.ZombieId, {1, 1});
    const float fullHealth = Hp(sample);
    world.Destroy(sample);
    // This nest dies before its time and must release nothing, so the brood below has the size of
    // one nest's.
    Kill(Spawn(Nest, {20, 20}));
    Dummy({12, 10});

    EXPECT_NEAR(SecondsUntil([&] { return IsDead(nest); }), data.WaitTime, 0.1f);
    const auto brood = world.Query<const ZombieData>().None<ZombieNestData>().Entities();
    ASSERT_EQ(brood.size(), data.ZombieNumber);
    EXPECT_FLOAT_EQ(Hp(brood[0]), fullHealth * data.ZombieAttributeValue);
    EXPECT_LT(glm::distance(PositionOf(brood[0]), {10, 10}), 0.15f);
}

TEST_F(HelpingZombies, AMotherGivesBirthTowardsANearTargetUntilSheHasNoneLeft)
{
    const Entity mother = Spawn(Mother, {5, 5.5f});
    ZombieMotherData& data = world.Get<ZombieMotherData>(mother);
    data.ZombieNumber = 2;
    data.CheckRadius = 2;
    const float interval = data.ColdDown;
    const Entity prey = Dummy({12, 5.5f});
    // The mother counts as a zombie too, so two means the first child and three the second.
    ASSERT_TRUE(StepUntil([&] { return Count<ZombieData>() == 2; }));
    EXPECT_NEAR(glm::distance(PositionOf(mother), PositionOf(prey)), 2, 0.1f);
    const Entity child = world.Query<const ZombieData>().None<ZombieMotherData>().First();
    EXPECT_NEAR(PositionOf(child).x, PositionOf(mother).x + 1, 0.05f);
    EXPECT_EQ(world.Get<Dizziness>(mother).Time, 1);
    EXPECT_NEAR(SecondsUntil([&] { return Count<ZombieData>() == 3; }), interval, 0.1f);
    // With both children born, two more intervals must add nobody.
    Fight(2 * interval);
    EXPECT_EQ(Count<ZombieData>(), 3);
}

TEST_F(HelpingZombies, ACarrierGoesAsFastAsItsCrewIsFullAndStopsAtTheLastPoint)
{
    // The last point is created first because the corner has to name it as its successor.
    const Entity last = world.Create(PositionData{{9.5f, 9.5f, 0}}, ForceTranslationBehaviorData{});
    const Entity corner =
        world.Create(PositionData{{9.5f, 5.5f, 0}}, ForceTranslationBehaviorData{.NextBehavior = last});
    const Entity carrier = Pacify(Spawn(Shambler, {5.5f, 5.5f}));
    world.Add(carrier, TransportCarrier{.Radius = 10, .MaxPushCount = 2, .PathEntity = corner});
    const Value& speed = world.Get<SpeedData>(carrier).BasicValue;
    // A human nearby is no crew, so the carrier must not move.
    Dummy({3, 3});
    Fight(1);
    EXPECT_EQ(PositionOf(carrier), Vec2(5.5f, 5.5f));

    // One of two pushers gives half speed and two give full speed. A third is beyond MaxPushCount
    // and adds nothing.
    for (const float share : {0.5f, 1.0f, 1.0f}) {
        Pacify(Spawn(Shambler, {5, 9}));
        Step(3);
        EXPECT_EQ(speed.CurrentValue, share * speed.OriginalValue);
    }
    ASSERT_TRUE(StepUntil([&] { return world.Get<TransportCarrier>(carrier).PathEntity == last; }));
    EXPECT_LT(glm::distance(PositionOf(carrier), {9.5f, 5.5f}), 0.6f);
    Fight(8);
    EXPECT_LT(glm::distance(PositionOf(carrier), {9.5f, 9.5f}), 0.6f);
}

} // namespace
