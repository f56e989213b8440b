/*
 * Plays out short fights and checks when and how often weapons, bullets and vehicles hurt. Dummies
 * with 10000 hit points serve as targets and guards as armed attackers; some tests let the guard
 * attack by itself, others add UseWeapon to the weapon or create bullets directly. Damage is
 * mostly read through Loss, often after stepping until a condition holds. Tests that repeat a
 * fight in several rounds clear the world first, so that no unit or bullet of one round disturbs
 * the next.
 */
#include "battle/ai/Evaluators.h"
#include "battle/combat/BuffStates.h"
#include "battle/combat/Buffs.h"
#include "battle/combat/BulletComponents.h"
#include "battle/combat/WeaponSystem.h"
#include "battle/core/DamageComponents.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/MapComponents.h"
#include "battle/core/TargetComponents.h"
#include "battle/core/TimeSystem.h"
#include "battle/movement/VehicleComponents.h"
#include "engine/entities/Transforms.h"
#include "game/support/FightTest.h"
#include "render/sprites/ReadOnlySpriteData.h"

namespace Testing {
namespace {

using namespace Gloamrun;

constexpr int Spear = 16;
constexpr int SageStaff = 22;
constexpr int Shotgun = 31;
constexpr int RocketLauncher = 45;
constexpr int DartGun = 46;
// Loss measures from this value, so it is meaningful only for units whose hit points were set to
// it.
constexpr float Sturdy = 10000;

class Combat : public FightTest {
protected:
    // Takes hits without moving or answering.
    Entity Dummy(Vec2 position)
    {
        const Entity dummy = SetHp(Pacify(Spawn(Shambler, position)), Sturdy);
        world.Remove<Buffer<ForceBuffer>, OutOfBattleData>(dummy);
        return dummy;
    }

    // A guard still attacks by itself, with only its escape and alert planning taken away. Tests
    // that want to choose the moment pass it through Pacify as well and add UseWeapon to the
    // weapon themselves.
    Entity Guard(Vec2 position, int weaponId, int totalBullets = -1)
    {
        const Entity guard = Arm(Spawn(Townsperson, position), weaponId, totalBullets);
        world.Remove<EscapeEvaluate, AlertEvaluate>(guard);
        return guard;
    }

    // A bullet of the humans that flies to the right.
    void Shoot(Vec2 from, float speed, int penetration = 1)
    {
        const Shot shot{.Team = {Constant::HumanTeamId},
                        .Atk = 1,
                        .BulletSpeed = speed,
                        .Start = {from, 0},
                        .Direction = {1, 0, 0}};
        const BulletDetailBuffer detail{.Offset = {0, 1}, .MaxPenetrateCount = penetration, .MaxDistance = -1};
        // The bullet is only recorded among the commands and exists once they are played back, so
        // a caller must step before it looks for hits.
        WeaponSystem::CreateBullet(world.Commands(), shot, {&detail, 1});
    }

    Entity WeaponOf(Entity unit) const { return world.Get<LinkWeaponData>(unit).WeaponEntity; }
    float Loss(Entity dummy) const { return Sturdy - Hp(dummy); }
};

TEST_F(Combat, AZombieWalksUpAndBitesInItsRhythm)
{
    const Entity victim = SetHp(Pacify(Spawn(Townsperson, {9.5f, 5.5f})), Sturdy);
    world.Remove<Buffer<ForceBuffer>>(victim);
    const Entity zombie = Spawn(Shambler, {5.5f, 5.5f});
    const AttackData& attack = world.Get<AttackData>(zombie);

    ASSERT_TRUE(StepUntil([&] { return Loss(victim) > 0; }));
    EXPECT_LE(glm::distance(PositionOf(zombie), PositionOf(victim)), attack.AttackDistance());
    // A scale of -1 faces right, towards the victim; the next test expects 1 for a look to the
    // left.
    EXPECT_EQ(world.Get<ScaleData>(zombie).Value.x, -1);
    // The first bite has already landed, so three and a half intervals add three more and end
    // midway between two bites, clear of rounding. Dividing by the time speed turns battle time
    // into stepped time.
    StepSeconds(3.5 * attack.AttackInterval() / TimeSystem::DefaultTimeSpeed);
    EXPECT_EQ(Loss(victim), 4 * attack.Atk());

    world.Add<ZombieStealth>(victim);
    Step(2);
    const float lossWhenHidden = Loss(victim);
    StepSeconds(3);
    EXPECT_EQ(Loss(victim), lossWhenHidden);
}

TEST_F(Combat, AUnitBitingTheInvulnerableLooksToItsAttackerAndSwitchesTarget)
{
    const Entity invulnerable = Pacify(Spawn(Townsperson, {10.1f, 5.5f}));
    world.Add(invulnerable, LockHp{.ConfigTime = EndlessBuffTime});
    const Entity zombie = Spawn(Shambler, {9.5f, 5.5f});
    const Entity sniper = Pacify(Spawn(Townsperson, {2.5f, 5.5f}));
    // The component may come and go between frames, so it is looked up afresh and tested for null
    // instead of being kept as a pointer.
    const auto action = [&] { return world.Find<AttackAction>(zombie); };
    ASSERT_TRUE(StepUntil([&] { return action() && action()->IsAttack; }));
    ASSERT_EQ(action()->Target, invulnerable);

    world.Append(zombie, DamageEvent{.Attacker = sniper, .Damage = 1});
    Step();
    EXPECT_EQ(world.Get<AttackEvaluate>(zombie).Target, sniper);

    // The next search overrules that, so the switch needs the sniper to be the nearest prey.
    world.Get<PositionData>(sniper).Value = {PositionOf(zombie) - Vec2{0.3f, 0}, 0};
    EXPECT_TRUE(StepUntil([&] { return action() && action()->Target == sniper && action()->IsAttack; }, 2));
    EXPECT_EQ(world.Get<ScaleData>(zombie).Value.x, 1);
}

TEST_F(Combat, ABladeHitsAtOnceAndASpearHalfwayThroughItsThrust)
{
    for (const auto& [weaponId, frames] : {std::pair{Knife, 2}, {Spear, 8}}) {
        world.DestroyAll();
        const Entity dummy = Dummy({5.5f, 5.5f});
        const Entity guard = Guard({6.3f, 5.5f}, weaponId);
        ASSERT_TRUE(StepUntil([&] { return world.Has<UseWeapon>(WeaponOf(guard)); }));
        // Counting starts at the frame in which UseWeapon is first seen. All frames but the last
        // must pass without harm, which pins the hit to one frame: the second for the knife, the
        // eighth for the spear.
        Step(frames - 1);
        EXPECT_EQ(Loss(dummy), 0) << weaponId;
        Step();
        EXPECT_EQ(Loss(dummy), world.Get<AttackData>(guard).Atk()) << weaponId;
    }
}

TEST_F(Combat, AStrikeIsPlayedBySamplesEachFrameAndQuickerForQuickWielders)
{
    // At four samples a frame, a strike of four samples or fewer would be through after one step,
    // and the second reading would mean nothing.
    ASSERT_GT(ReadOnlySpriteData::MacheteAttackRotationArray.size(), 4u);
    // An interval of 0.25 gives 1 / 0.25 = 4 samples a frame; an interval of 2 still gives a whole
    // sample and not the half that the same sum would yield.
    for (const auto& [interval, samplesPerFrame] : {std::pair{0.25f, 4.0f}, {2.0f, 1.0f}}) {
        world.DestroyAll();
        const Entity guard = Pacify(Guard({5.5f, 5.5f}, Knife));
        world.Get<AttackData>(guard).WeaponAttackInterval = interval;
        const WeaponData& knife = world.Get<WeaponData>(WeaponOf(guard));
        world.Add<UseWeapon>(WeaponOf(guard));
        Step();
        EXPECT_EQ(knife.AttackProgress, samplesPerFrame) << interval;
        Step();
        EXPECT_EQ(knife.AttackProgress, 2 * samplesPerFrame) << interval;
    }
}

TEST_F(Combat, GunsHitInEveryDirection)
{
    const Vec2 center{15.5f, 15.5f};
    for (int degrees = 0; degrees < 360; degrees += 30) {
        world.DestroyAll();
        const float angle = glm::radians(static_cast<float>(degrees));
        const Entity dummy = Dummy(center + 4.0f * Vec2{std::cos(angle), std::sin(angle)});
        const Entity guard = Guard(center, Pistol);
        ASSERT_TRUE(StepUntil([&] { return Loss(dummy) > 0; }, 5)) << degrees;
        EXPECT_EQ(Loss(dummy), world.Get<AttackData>(guard).WeaponAtk) << degrees;
    }
}

TEST_F(Combat, AGunIsEmptiedReloadedAndDropped)
{
    const Entity dummy = Dummy({5.5f, 5.5f});
    const Entity guard = Guard({9.5f, 5.5f}, Pistol, 5);
    const Entity pistol = WeaponOf(guard);
    const int damage = world.Get<AttackData>(guard).WeaponAtk;
    GunData& gun = world.Get<GunData>(pistol);
    // The reserve of 5 is held apart from the magazine, so there are six shots in all: the 1
    // loaded here, a full refill of 3, then the last 2.
    gun.RemainBulletCount = 1;
    gun.MaxMagazineBulletCount = 3;

    for (const int refill : {3, 2}) {
        ASSERT_TRUE(StepUntil([&] { return gun.Reloading; }));
        EXPECT_EQ(Count<Reloading>(), 1);
        ASSERT_TRUE(StepUntil([&] { return !gun.Reloading; }));
        EXPECT_EQ(gun.RemainBulletCount, refill);
        EXPECT_EQ(Count<Reloading>(), 0);
    }
    ASSERT_TRUE(StepUntil([&] { return !world.Has<LinkWeaponData>(guard); }));
    EXPECT_EQ(world.Get<AttackData>(guard).WeaponAtk, 0);
    EXPECT_EQ(world.Get<AttackData>(guard).WeaponAttackDistance, 0);

    // The spent gun, which lasts one more frame, must not take its successor with it.
    Arm(Pacify(guard), Knife);
    Step(10);
    EXPECT_FALSE(world.Exists(pistol));
    EXPECT_TRUE(world.Has<MacheteData>(WeaponOf(guard)));
    EXPECT_EQ(Loss(dummy), 6 * damage);
}

TEST_F(Combat, ASpreadCostsOneRoundAndAVeryQuickGunFiresTwiceInOneMotion)
{
    const Entity shotgun = WeaponOf(Pacify(Guard({20, 5}, Shotgun)));
    GunData& gun = world.Get<GunData>(shotgun);
    Step();
    world.Add<UseWeapon>(shotgun);
    Step(5);
    EXPECT_EQ(Count<BulletData>(), 4);
    Step(60);
    EXPECT_EQ(gun.RemainBulletCount, gun.MaxMagazineBulletCount - 1);

    // One frame lasts 1.1 / 30, about 0.037, of battle time. A motion of 0.03 is shorter than
    // that, so the gun fires twice in one use; with the round from before, three are gone.
    gun.MaxAttackAnimTime = 0.03f;
    world.Add<UseWeapon>(shotgun);
    Step(30);
    EXPECT_EQ(gun.RemainBulletCount, gun.MaxMagazineBulletCount - 3);
}

TEST_F(Combat, AWeaponGoesWhenItBreaksOrItsOwnerDoes)
{
    const Entity sage = Guard({5, 5}, SageStaff);
    const Entity other = Guard({9, 5}, Pistol);
    Kill(WeaponOf(sage));
    world.Destroy(other);
    Step(3);
    EXPECT_FALSE(world.Has<LinkWeaponData>(sage));
    // An unknown id throws, and the count below shows that the failed attempt leaves no half-made
    // weapon behind.
    EXPECT_THROW(Arm(sage, 1000), std::out_of_range);
    EXPECT_EQ(Count<WeaponData>(), 0);
}

TEST_F(Combat, ABulletHandsOutItsGunsBuffs)
{
    const Entity dummy = Dummy({5.5f, 5.5f});
    Guard({9.5f, 5.5f}, DartGun);
    Pacify(Guard({25, 25}, DartGun));
    ASSERT_TRUE(StepUntil([&] { return world.Has<Poison>(dummy); }));
    EXPECT_TRUE(world.Has<SlowDown>(dummy));
    // Two dart guns were made but there is one BuffCreator, so creators do not multiply with the
    // guns.
    EXPECT_EQ(Count<BuffCreator>(), 1);
}

TEST_F(Combat, AHomingBulletFindsAnotherTargetOnlyIfItMayLook)
{
    for (const bool mayLook : {true, false}) {
        SCOPED_TRACE(mayLook);
        world.DestroyAll();
        const Entity first = Dummy({5.5f, 5.5f});
        const Entity guard = Guard({11.5f, 5.5f}, RocketLauncher);
        for (BulletDetailBuffer& detail : world.Get<Buffer<BulletDetailBuffer>>(WeaponOf(guard)))
            detail.NeedFindNewTarget = mayLook;
        ASSERT_TRUE(StepUntil([&] { return Count<BulletTrackData>() > 0; }));
        // With the guard gone no further rocket is fired, and with the first dummy gone the one in
        // flight has lost its target. The second dummy stands well off the old line of fire, so
        // only a rocket that turns can reach it.
        world.Destroy(guard);
        world.Destroy(first);
        const Entity second = Dummy({11.5f, 12.5f});
        if (mayLook) {
            EXPECT_TRUE(StepUntil([&] { return Loss(second) > 0; }, 5));
        } else {
            Step(2);
            EXPECT_EQ(Count<BulletTrackData>(), 0);
            StepSeconds(5);
            EXPECT_EQ(Loss(second), 0);
        }
    }
}

TEST_F(Combat, BulletsPassFriendsAndDodgersAndStopAtWalls)
{
    SetMap(world, {"............", "........#...", "............"});
    const Entity comrade = SetHp(Pacify(Spawn(Townsperson, {1.5f, 1})), Sturdy);
    const Entity dodger = Dummy({3.5f, 1});
    const Entity exposed = Dummy({5.5f, 1});
    const Entity sheltered = Dummy({10.5f, 1});
    world.Add(dodger, AvoidBulletData{1});
    // Penetration is used up per frame of contact, not per victim. At speed 5 a bullet moves 5 *
    // 1.1 / 30, about 0.18 cells a frame, and so spends five or six frames in a body one cell
    // wide.
    Shoot({0.2f, 1.5f}, 5, 2);
    Shoot({0.2f, 1.5f}, 5, 100);
    // In this time a bullet could cover about 16 cells, more than the map is wide, so the second
    // one has long met the wall.
    StepSeconds(3);

    EXPECT_EQ(Loss(comrade) + Loss(dodger) + Loss(sheltered), 0);
    // The first bullet is spent after two frames in the body; the second takes five or six to cross it.
    EXPECT_NEAR(Loss(exposed), 2 + 5.5f, 0.5f);
    EXPECT_EQ(Count<BulletData>(), 0);
}

TEST_F(Combat, ABulletOnTheEdgeOfAHitBoxMissesIt)
{
    // The box stands on the unit's feet: one wide and one high.
    const Vec2 feet{5.5f, 5.5f};
    // The last four points lie on the middle of the right, left, lower and upper edge, so a
    // comparison that lets in the border on one side is caught. Halves are exact in floating
    // point, which keeps these points truly on the edge.
    for (const auto& [offset, hits] : {std::pair{Vec2{0.4f, 0.9f}, true},
                                       {Vec2{-0.4f, 0.1f}, true},
                                       {Vec2{0.5f, 0.5f}, false},
                                       {Vec2{-0.5f, 0.5f}, false},
                                       {Vec2{0, 0}, false},
                                       {Vec2{0, 1}, false}}) {
        world.DestroyAll();
        const Entity dummy = Dummy(feet);
        Step();
        Shoot(feet + offset, 0);
        Step(3);
        EXPECT_EQ(Loss(dummy) > 0, hits) << offset.x << ", " << offset.y;
    }
}

TEST_F(Combat, AFireStarSeeksOneVictimAndABoomerangHurtsAllUntilCaught)
{
    const TeamId humans{Constant::HumanTeamId};
    const Entity chosen = Dummy({5.5f, 5.5f});
    const Entity bystander = Dummy({6.5f, 5.2f});
    const Entity thrower = Pacify(Spawn(Townsperson, {7.5f, 6.5f}));
    Step(); // New units enter the spatial hash in their second frame.
    const PositionData inBystander{{6.5f, 5.9f, 0}};
    // Both start inside the bystander's box, which spans 5.2 to 6.2 in height, and outside the
    // chosen one's. The star must therefore pass over a body it touches, and losses of exactly 7
    // and 4 show that neither weapon hurt the other's victim.
    const Entity star = world.Create(FireStar{chosen, 7}, inBystander, humans);
    const Entity boomerang = world.Create(MicBoomerang{.TrackTarget = thrower, .Atk = 1}, inBystander, humans);
    Step(3);
    world.Get<MicBoomerang>(boomerang).CanRecovery = true;
    Step(3);

    EXPECT_EQ(Loss(chosen), 7);
    EXPECT_EQ(Loss(bystander), 4);
    EXPECT_FALSE(world.Exists(star) || world.Exists(boomerang));
}

TEST_F(Combat, AMovingVehicleFlingsEveryoneButDoorsAndTheSteadfast)
{
    const Entity comrade = Pacify(Spawn(Townsperson, {5.2f, 5.5f}));
    const Entity steadfast = Dummy({5.5f, 6.2f});
    world.Add<AntiFlying>(steadfast);
    const Vec3 doorway{6, 5, 0};
    const Entity door =
        world.Create(DoorData{.AttackWorldPos = doorway}, WorldTransform::At(doorway), PositionData{doorway},
                     TeamId{Constant::HumanTeamId}, AttackWeight{}, BoundsData{}, RotationData{});
    const Vec3 start{5.5f, 5.5f, 0};
    const Entity car =
        world.Create(VehicleData{}, ColliderData{.Size = {3, 3}}, PositionData{start}, SpeedData(1, start));
    Step(3);
    EXPECT_EQ(Count<Dead>(), 0);

    // Three frames of overlap with a standing car killed nobody; it is the change of position that
    // makes the car deadly.
    world.Get<PositionData>(car).Value.x += 0.1f;
    Step();
    EXPECT_TRUE(world.Has<FlyingBody>(comrade) && IsDead(comrade));
    EXPECT_FALSE(IsDead(steadfast) || IsDead(door));
}

TEST_F(Combat, NothingHurtsInAPause)
{
    const Entity dummy = Dummy({5.5f, 5.5f});
    const Entity guard = Guard({6.2f, 5.5f}, Knife);
    ASSERT_TRUE(StepUntil([&] { return Loss(dummy) > 0; }));
    const float before = Loss(dummy);

    // Everything is due at once.
    TimeSystem::Pause();
    world.Get<AttackAction>(guard).AttackAnimTime = 0;
    world.Get<AttackData>(guard).CurrentAttackTime = 10;
    Shoot({5.5f, 6}, 5, 100);
    world.Create(MicBoomerang{.Atk = 1}, PositionData{{5.5f, 6, 0}}, TeamId{Constant::HumanTeamId});
    world.Add(dummy, Poison{.Time = 9, .Atk = 1});
    world.Add(dummy, OnFire{.Time = 9, .Atk = 1});
    world.Add(dummy, ElectricShock{.Time = 9, .Atk = 1});
    Step(300);
    EXPECT_EQ(Loss(dummy), before);

    TimeSystem::Resume();
    // Harm after the pause shows that the long wait above was quiet because of the pause and not
    // because nothing was due.
    Step(3);
    EXPECT_GT(Loss(dummy), before);
}

} // namespace
} // namespace Testing
