/*
 * Drives the damage rules by stepping a small battle: units, a door and props get known health,
 * damage events are queued on them, and after the steps the tests compare health, currencies and
 * what is left behind with figures that can be worked out by hand. A queued hit takes effect when
 * the world steps, so which hits share a step is part of what is being tested. Player stats are
 * written before the hits that depend on them. Destruction takes several frames, which is why some
 * tests step again before they look for the entity to be gone.
 */
#include "battle/core/CallForHelp.h"
#include "battle/core/DamageComponents.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/QuadrantSystem.h"
#include "battle/core/TargetComponents.h"
#include "battle/core/TimeSystem.h"
#include "engine/entities/Transforms.h"
#include "game/EntityComponent.h"
#include "game/support/FightTest.h"
#include "render/particles/ParticleComponents.h"
#include "render/sprites/ReadOnlySpriteData.h"
#include "render/sprites/SpriteComponents.h"
#include "units/bosses/Meatballs.h"
#include "units/bosses/SilentLadyScene.h"
#include "units/skills/DefenseShield.h"
#include "units/specials/ZombieArmorData.h"

namespace Testing {
namespace {

using namespace Gloamrun;

class Damage : public FightTest {
protected:
    // Full health is set to a round 100, so the expected health in the tests reads as 100 minus
    // the damage that got through.
    Entity Standing(int unitId, Vec2 position) { return SetHp(Pacify(Spawn(unitId, position)), 100); }

    // Queues all the hits before the one step, so the damage code meets them together in a single
    // frame. Calling it twice puts the hits into separate frames, which gives different results
    // for shields, armor and overkill.
    void HurtInOneFrame(Entity unit, std::initializer_list<float> hits)
    {
        for (const float damage : hits)
            Hurt(unit, damage);
        Step();
    }
};

TEST_F(Damage, DefenceLessensHitAndLeechAndAMissStillPushes)
{
    const Entity victim = Standing(Townsperson, {5.5f, 5.5f});
    const Entity attacker = Standing(Shambler, {20, 20});
    // Halved so that there is room for the leeched health to show.
    world.Get<HPData>(attacker).Hp.CurrentValue = 50;
    world.Get<DefenseData>(victim).Value = 0.25f;
    world.Append(victim, DamageEvent{.Attacker = attacker, .Damage = 100, .LeechLife = 0.2f});
    Step(2);
    // Defence 0.25 lets 75 of the 100 through, which leaves 25.
    EXPECT_EQ(Hp(victim), 25);
    // The leech counts what got through and not the raw damage: 0.2 * 75 = 15, so 50 becomes 65.
    // Leeching from the raw 100 would give 70.
    EXPECT_EQ(Hp(attacker), 65);

    // A certain miss that would kill if it landed. It comes from x 4 at the victim's own height,
    // so the push goes towards greater x.
    world.Append(
        victim,
        DamageEvent{.AttackerPos = {4, 5.5f, 0.55f}, .Damage = 100, .RepulseForce = 0.1f, .MissProbability = 1});
    Step(20);
    EXPECT_EQ(Hp(victim), 25);
    EXPECT_GT(PositionOf(victim).x, 5.6f);
}

TEST_F(Damage, OverkillPaysOnlyForTheHealthThereWas)
{
    Player().StatValueDic[StatType::DrawBloodIncrease] = 0.5f;
    Player().StatValueDic[StatType::DrawBrainIncrease] = 2;
    Player().SetCurrencyValue(CurrencyType::Blood, 0);
    Player().SetCurrencyValue(CurrencyType::Brain, 0);
    const Entity human = Standing(Townsperson, {5, 5});
    // The hits add up to 120 against 100 health. Blood is paid for the 100 only, at 0.5 each,
    // which makes 50.
    HurtInOneFrame(human, {40, 40, 40});
    // A hit on the human who is already dead must pay neither blood nor brain a second time.
    HurtInOneFrame(human, {40});
    EXPECT_TRUE(IsDead(human));
    EXPECT_EQ(Player().GetCurrencyValue(CurrencyType::Blood), 50);
    EXPECT_EQ(Player().GetCurrencyValue(CurrencyType::Brain), 2);
}

// Forty hits of 1 leave the human at 60 health, so death never cuts the count short. The map of
// calls is read after every frame and must be empty again after hit 2, so a call does not linger
// into the next frame.
TEST_F(Damage, AHumanCallsForHelpAtTheFirstHitAndTheThirtySecond)
{
    const Entity human = Standing(Townsperson, {5, 5});
    std::vector<int> calls;
    for (int hit = 1; hit <= 40; ++hit) {
        HurtInOneFrame(human, {1});
        if (!CallForHelpMultiHashMap.Entries().empty())
            calls.push_back(hit);
    }
    EXPECT_EQ(calls, (std::vector{1, 32}));
}

TEST_F(Damage, AShieldTakesTheLatestHitsAndTheBreakingOneWhole)
{
    const Entity zombie = Standing(Shambler, {5, 5});
    // The shield starts with 100 * 0.5 = 50 points, and the first hit of 25 leaves it 25.
    world.Add(zombie, DefenseShield{.OriginalHpValue = 100, .CurrentHpProportion = 0.5f});
    HurtInOneFrame(zombie, {25});
    EXPECT_EQ(Hp(zombie), 100);
    // The later hit is taken first: 40 against the remaining 25 breaks the shield, and the excess
    // 15 is swallowed. The earlier 20 then reaches the zombie, giving 80. Taken in the order of
    // arrival, the shield would absorb 20, break on the 40, and leave the health at 100.
    HurtInOneFrame(zombie, {20, 40});
    EXPECT_EQ(Hp(zombie), 80);
    HurtInOneFrame(zombie, {5});
    EXPECT_EQ(Hp(zombie), 75);
}

TEST_F(Damage, BrokenArmorLocksOutHitsAndThenLeavesTheZombieSoft)
{
    const Entity zombie = Standing(Shambler, {5, 5});
    world.Add(zombie, ZombieArmorData{.WaitRestoreHpTime = 100, .LockHpInterval = 1});
    world.Add(zombie, Buffer<ArmorData>{{Value(50)}});
    world.Add<ArmorHpSetState>(zombie);
    // Together 60 against 50 points of armor, with the excess 10 lost. The 30 of the next frame
    // falls within the one second of LockHpInterval and does nothing either.
    HurtInOneFrame(zombie, {30, 30});
    HurtInOneFrame(zombie, {30});
    EXPECT_EQ(Hp(zombie), 100);
    StepSeconds(1);
    HurtInOneFrame(zombie, {10});
    // Once the lock is over, a zombie with broken armor takes half as much again: 10 costs 15.
    EXPECT_EQ(Hp(zombie), 85);
}

TEST_F(Damage, AZombieLeftAloneForFiveSecondsRegenerates)
{
    Player().StatValueDic[StatType::RestoreHealthAfterOutBattle] = 20;
    const Entity zombie = Standing(Shambler, {5, 5});
    // The second round shows that a new hit starts the wait afresh, even after an earlier
    // recovery.
    for (int round = 0; round < 2; ++round) {
        HurtInOneFrame(zombie, {30});
        // Dividing by the default time speed turns 4.8 seconds of battle time into the time to
        // step, which stops just short of the five seconds.
        StepSeconds(4.8 / TimeSystem::DefaultTimeSpeed);
        EXPECT_EQ(Hp(zombie), 70);
        StepSeconds(3);
        EXPECT_EQ(Hp(zombie), 100);
    }
}

TEST_F(Damage, ZombiesBreakADoorToGetAtThoseInside)
{
    // The room covers cells 7 to 9 by 1 to 3, and the door in cell (6, 2) is its one opening, so
    // the zombie has to get through it to reach the human.
    SetMap(world, {"......#####", "......#...#", "......D...#", "......#...#", "......#####"});
    const Vec3 doorway{6.5f, 2.5f, 0};
    // The doorstep lies in cell 5, outside the door's own cell. The door is attacked from there
    // but drawn at the doorway.
    const Vec3 doorstep{5.9f, 2.5f, 0};
    const Entity building = world.Create(BuildingData{.AreaSize = {3, 3}, .XMin = 7, .XMax = 10, .YMin = 1, .YMax = 4},
                                         Buffer<WalkableCell>{{{8, 2}}});
    const Entity door = EntityComponent::CreateStaticUnit(world);
    world.Add(door, PositionData{doorstep});
    world.Add(door, WorldTransform::At(doorway));
    world.Add(door, DoorData{building, doorstep});
    world.Add(door, TeamId{Constant::HumanTeamId});
    world.Add(door, AttackWeight{1});
    world.Add(door, Buffer<ReleasePosBuffer>{{{6, 2}}});
    world.AddAll<BoundsData, Buffer<DamageEvent>>(SetHp(door, 25));
    // Door and building refer to each other, so the building is created first and learns of its
    // door afterwards.
    world.Add(building, Buffer<DoorDataBuffer>{{door, doorstep}});
    world.System<QuadrantSystem>().ResetMapBuilding();
    Player().AnalyzeData.Enable = true;
    const Entity human = SetHp(Pacify(Spawn(Townsperson, {9.5f, 2.5f})), 5);
    const Entity zombie = Spawn(Shambler, {2.5f, 2.5f});

    // The tag is seen a frame before the door entity disappears, and the building must already
    // count as open by then.
    ASSERT_TRUE(StepUntil([&] { return world.Has<DestroyTag>(door); }));
    // The door fell to an attack from outside; the zombie had not walked into its cell.
    EXPECT_LT(PositionOf(zombie).x, 6);
    EXPECT_TRUE(world.Get<BuildingData>(building).IsOpen);
    EXPECT_EQ(Player().AnalyzeData.GetInt("DestroyDoor"), 1);
    Step();
    EXPECT_FALSE(world.Exists(door));
    EXPECT_TRUE(StepUntil([&] { return IsDead(human); }));
}

TEST_F(Damage, ABittenHumanRisesWhereTheBodyLay)
{
    Player().StatValueDic[StatType::ProbabilityOfInfection] = 1;
    const Entity human = SetHp(Pacify(Spawn(Townsperson, {9.5f, 5.5f})), 5);
    const Entity biter = Spawn(Shambler, {7.5f, 5.5f});
    ASSERT_TRUE(StepUntil([&] { return IsDead(human); }));
    // Removed so that the one zombie counted at the end can only be the risen human.
    world.Destroy(biter);
    StepSeconds(2);
    // Read late, after any movement of the body, but while the human entity still exists.
    const Vec2 grave = PositionOf(human);
    ASSERT_TRUE(StepUntil([&] { return !world.Exists(human); }, 1));
    Step();
    ASSERT_EQ(Count<ZombieData>(), 1);
    EXPECT_EQ(PositionOf(world.Query<ZombieData>().First()), grave);
}

TEST_F(Damage, ABrokenPropLeavesRemainsAndOneEffectAndTimedThingsExpire)
{
    const auto& [remainsId, remainsSprite] = *ReadOnlySpriteData::StaticUnitSpriteUvScaleHashMap.begin();
    // The first id has a sprite to show as remains and the second has none, so two broken props
    // leave one static unit but two particle effects, one for each prop.
    for (const int brokenId : {remainsId, -12345}) {
        const Entity prop = SetHp(EntityComponent::CreateStaticUnit(world), 10);
        world.Add(prop, PositionData{{3, 4, 0}});
        world.Add(prop, BrokenData{brokenId});
        world.AddAll<Buffer<DamageEvent>, EffectOnDestroyData>(prop);
        Hurt(prop, 10);
    }
    const Entity timed = world.Create(SetDestroy{0.5f});
    Step(3);
    ASSERT_EQ(Count<StaticUnit>(), 1);
    const Entity remains = world.Query<StaticUnit>().First();
    EXPECT_EQ(PositionOf(remains), Vec2(3, 4));
    EXPECT_EQ(world.Get<SpriteUv>(remains).Value, remainsSprite.Uvs);
    EXPECT_EQ(Count<ParticleData>(), 2);
    EXPECT_TRUE(world.Exists(timed));
    StepSeconds(0.5);
    EXPECT_FALSE(world.Exists(timed));
}

TEST_F(Damage, ABossHearsOnceOfEachLostPart)
{
    const Entity boss = world.Create<Buffer<ReduceSilentStatueDurable>, Buffer<BodyStabilityEvent>>();
    world.Create(DestroyTag{}, LadyExistenceNodeTag{boss, 5});
    // Lumps of two levels are lost, yet a single event is expected from the pair. Running three
    // frames also shows that a part awaiting destruction does not report again in each of them.
    for (const int level : {1, 2})
        world.Create(DestroyTag{}, OrganLumpData{.MeatballsEntity = boss, .Level = level});
    Step(3);
    EXPECT_EQ(world.Get<Buffer<ReduceSilentStatueDurable>>(boss).size(), 1);
    EXPECT_EQ(world.Get<Buffer<BodyStabilityEvent>>(boss).size(), 1);
}

} // namespace
} // namespace Testing
