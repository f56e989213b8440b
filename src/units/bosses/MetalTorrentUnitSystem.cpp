/*
 * Steps a boss through his moves, at most one step a frame. While he attacks normally, time
 * gathers until ChooseBehavior is given a draw; a move then works its way from Wait to Finish, and
 * the frame after that returns him to normal attacks. Prepare has to run at some point before a
 * boss can act, since the loop finds only bosses with the Claymores buffer that it adds. The rain
 * is an entity of its own with its own position and damage, which RainBullets works off apart from
 * the boss.
 */
#include "units/bosses/MetalTorrentUnitSystem.h"

#include "battle/combat/WeaponComponents.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/TimeSystem.h"
#include "battle/core/UnitFactory.h"
#include "config/Constant.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "units/bosses/BossMoves.h"
#include "units/bosses/MetalTorrent.h"
#include "units/terrain/Landmine.h"

namespace Gloamrun {
namespace {

using namespace BossMoves;
using Behavior = MetalTorrentBehavior;
using Claymores = Buffer<MetalTorrentClaymoreBuffer>;

// Counts NormalAttack too, so a draw can also start no move. It has to grow with the enum, or a
// new move would not be drawn.
constexpr int BehaviorCount = 4;
constexpr Vec3 BehindBody{0, 0, 1};

constexpr int ClaymoresPerFrame = 3;
// At 3 claymores a frame, four frames make a throw of 12.
constexpr int FramesPerThrow = 4;
constexpr size_t EnoughClaymores = 12;
constexpr float ClaymoreRadius = 1;
constexpr Vec2 ClaymoreUpwardSpeeds{5, 10};

constexpr float RainRadius = 5;
constexpr int RainBulletsPerFrame = 2;
constexpr float RainAtkShare = 0.75f;
constexpr float RainSeconds = 4;

// Leaves the attack interval at zero, as the rain hits frame by frame and does not ask for one.
AttackData AttackOf(int damage)
{
    return {damage, 0, 0, 0};
}

// Takes two frames: the first only leaves Wait, the second sets off the secondary weapon that
// Prepare asked for.
void FireSecondGun(World& world, Entity entity, MetalTorrent& boss)
{
    if (boss.LogicStatus == LogicStatus::Wait) {
        boss.LogicStatus = LogicStatus::Running;
        return;
    }
    world.Commands().Add<UseWeapon>(world.Get<LinkWeaponData>(entity).SecondaryWeaponEntity);
    boss.LogicStatus = LogicStatus::Finish;
    ++boss.UseSkillCount;
}

void ThrowClaymores(World& world, Entity entity, MetalTorrent& boss, Claymores& claymores, JobRandom& random)
{
    if (boss.LogicStatus == LogicStatus::Wait) {
        // An entry counts only while its entity has a Landmine. Without this sweep, spent
        // claymores would fill the list up to EnoughClaymores and he would stop throwing.
        std::erase_if(claymores, [&world](const auto& claymore) { return !world.Has<Landmine>(claymore.Value); });
        boss.LogicStatus = claymores.size() >= EnoughClaymores ? LogicStatus::Finish : LogicStatus::Running;
        return;
    }
    const Vec3 position = world.Get<PositionData>(entity).Value;
    for (int count = 0; count < ClaymoresPerFrame; ++count) {
        const Entity claymore = ThrowParticle(world, Particle::Claymore, position, ClaymoreUpwardSpeeds, random);
        world.Commands().Add(claymore, Landmine{.Creator = entity, .Radius = ClaymoreRadius});
        // A fixed damage, whatever his own attack is.
        world.Commands().Add(claymore, AttackOf(Constant::MaxDamage));
        claymores.push_back({claymore});
    }
    // Act holds the count at 0 during normal attacks, so the fourth throwing frame brings it to 4
    // and ends the move.
    if (++boss.UseSkillCount >= FramesPerThrow)
        boss.LogicStatus = LogicStatus::Finish;
}

// Unlike the other moves, this one acts in its Wait frame, and the Running frame only finishes.
void CallBulletRain(World& world, Entity entity, MetalTorrent& boss)
{
    if (boss.LogicStatus == LogicStatus::Running) {
        boss.LogicStatus = LogicStatus::Finish;
        return;
    }
    boss.LogicStatus = LogicStatus::Running;
    // The cast drops the fraction: a WeaponAtk of 50 gives 37.5 and so 37.
    const int damage = static_cast<int>(world.Get<AttackData>(entity).WeaponAtk * RainAtkShare);
    world.Commands().Spawn(MetalTorrentGunRain{entity, RainRadius, RainBulletsPerFrame},
                           world.Get<PositionData>(entity), AttackOf(damage), SetDestroy{RainSeconds});
}

void Act(World& world, Entity entity, MetalTorrent& boss, Claymores& claymores, JobRandom random)
{
    boss.StatusTime += TimeSystem::DeltaTime();
    if (boss.Behavior == Behavior::NormalAttack) {
        boss.UseSkillCount = 0;
        if (boss.StatusTime > SecondsBetweenMoves)
            ChooseBehavior(boss, static_cast<Behavior>(random.NextInt(BehaviorCount)));
    } else if (boss.LogicStatus == LogicStatus::Finish) {
        // Has to be caught before the moves: CallBulletRain takes any status but Running for a
        // start and would spawn a second rain.
        boss.Behavior = Behavior::NormalAttack;
    } else if (boss.Behavior == Behavior::TrackerBullet) {
        FireSecondGun(world, entity, boss);
    } else if (boss.Behavior == Behavior::ThrowClaymore) {
        ThrowClaymores(world, entity, boss, claymores, random);
    } else if (boss.Behavior == Behavior::BulletRain) {
        CallBulletRain(world, entity, boss);
    }
}

} // namespace

MetalTorrentUnitSystem::MetalTorrentUnitSystem(World& world) : m_EquipWeaponEvents(world)
{
    // A rain can outlast the boss who called it, so either of them keeps the system going.
    UpdateWhen<>().Any<MetalTorrent, MetalTorrentGunRain>();
}

void MetalTorrentUnitSystem::Update(World& world)
{
    Prepare(world);
    world.Query<MetalTorrent, Claymores>().All<AttackData, PositionData, LinkWeaponData>().ForEach(
        [&](QueryRow row, MetalTorrent& boss, Claymores& claymores) {
            Act(world, row, boss, claymores, RandomFor(row.Index));
        });
    // The rain hits by the frame, and in a pause it would never end.
    if (TimeSystem::DeltaTime() > 0)
        RainBullets(world);
}

void MetalTorrentUnitSystem::Prepare(World& world)
{
    // MetalTorrentState shuts a prepared boss out; otherwise he would be given another gun every
    // frame.
    world.Query<const BoneData>().All<MetalTorrent>().None<MetalTorrentState>().ForEach(
        [&](Entity boss, const BoneData& bones) {
            world.Commands().Add<MetalTorrentState, Claymores>(boss);
            m_EquipWeaponEvents.Push({.WeaponId = SecondGunId,
                                      .Entity = boss,
                                      .Pos = bones.RightHandPos + BehindBody,
                                      .TotalBullet = UnitFactory::UnlimitedBullets,
                                      .IsSecondary = true});
        });
}

// All bullets of a frame fall on one cell, on friend and foe alike.
void MetalTorrentUnitSystem::RainBullets(World& world) const
{
    world.Query<const MetalTorrentGunRain, const AttackData, const PositionData>().ForEach(
        [&](QueryRow row, const MetalTorrentGunRain& rain, const AttackData& attack, const PositionData& position) {
            JobRandom random = RandomFor(row.Index);
            const int reach = static_cast<int>(std::ceil(rain.Radius));
            const Vec3 center = position.Value;
            // The offsets span a square, but hits are tested against a circle. At an offset of (4,
            // 4) the distance is about 5.7, so the bullets show there, yet a figure on that very
            // spot is outside the radius of 5.
            const Vec3 spot = center + Vec3{random.NextInt(-reach, reach), random.NextInt(-reach, reach), 0};
            // Every bullet goes through the cell again, so two bullets hit the same figure twice
            // in a frame.
            for (int bullet = 0; bullet < rain.BulletPerFrame; ++bullet) {
                ShowParticle(world, {.Id = Particle::GunRain, .Position = spot});
                for (const QuadrantData& entry : EntriesAt(spot)) {
                    if (entry.Entity != rain.Creator && DistanceSquared(entry.Pos, center) < rain.Radius * rain.Radius)
                        Hit(world, entry.Entity, row, center, static_cast<float>(attack.Atk()));
                }
            }
        });
}

} // namespace Gloamrun
