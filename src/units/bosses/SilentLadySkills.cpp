/*
 * Carries out the skills that `Cast` has tagged a lady with. `RunSkill` finds each living lady
 * with such a tag and runs one step of the skill per frame until the step says it is over, then
 * takes the tag off. Silence and the barrier leave an entity behind, a marker and a projectile,
 * which are handled without looking at the lady again. Entities and tags go through the command
 * buffer, so what one pass spawns or tags is met by the other passes in a later frame.
 */
#include "battle/core/DeathComponents.h"
#include "battle/core/RingSearch.h"
#include "battle/core/TimeSystem.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "units/bosses/BossMoves.h"
#include "units/bosses/SilentLadyScene.h"
#include "units/bosses/SilentLadyUnitSystem.h"

namespace Gloamrun {
namespace {

using namespace BossMoves;

constexpr float LeastCoverHealPerSkill = 0.15f;
constexpr float MostCoverHealPerSkill = 0.25f;

constexpr int Reach = 7;
constexpr float SilenceSeconds = 5;
constexpr float SilenceSlowRatio = 0.25f;

constexpr float CaptureDelay = 1;
constexpr int FirstCaptureRing = 5;
constexpr int MostCaptured = 7;

constexpr float BarrierSpeed = 5;
constexpr float BarrierSprintSeconds = 5;
constexpr FixValue TripleSpeed{.Ratio = 2};
constexpr float BarrierSpriteScale = 2;
constexpr float ProtectionSeconds = 5;

constexpr int GlowLength = 15;
constexpr float GlowScale = 1 / 1.5f;
constexpr float GlowDamagePerSecond = 50;
constexpr float GlowStillSeconds = 2;
constexpr float GlowSweepSeconds = 0.5f;

// Tells whether the whole ring was visited, which it is unless `visit` gives false.
template <class Visitor>
bool ForEachZombieInRing(Vec2 center, int ring, const Visitor& visit)
{
    // A `visit` that gives false ends the walk over the cell and the ring at once. Entries that
    // are not player zombies are passed over and do not end it.
    return RingSearch::ForEachOffset(ring, [&](int dx, int dy) {
        return std::ranges::all_of(EntriesAt(center + Vec2(dx, dy)), [&](const QuadrantData& entry) {
            return !IsPlayerZombie(entry) || RingSearch::GoesOnAfter(visit, entry);
        });
    });
}

// Each ring of cells is searched only for its own band of distances, which leaves gaps towards the corners.
void SlowWithSilence(World& world)
{
    world.Query<const PositionData>().All<AreaSilentCheckDamage>().ForEach(
        [&](Entity marker, const PositionData& position) {
            for (int ring = 1; ring <= Reach; ++ring) {
                ForEachZombieInRing(position.Value, ring, [&](const QuadrantData& zombie) {
                    const float distanceSquared = DistanceSquared(zombie.Pos, position.Value);
                    // The bands do not overlap, so a zombie's distance fits one ring at most: ring
                    // 3 takes squared distances from 4 to just under 9.
                    if (distanceSquared >= (ring - 1) * (ring - 1) && distanceSquared < ring * ring)
                        Slow(world, zombie.Entity, marker, SilenceSlowRatio, SilenceSeconds);
                });
            }
            // The marker serves for a single pass. If it stayed, the slow would be laid on anew in
            // each frame and not run out after its 5 seconds.
            world.Commands().Destroy(marker);
        });
}

// The search starts at ring 5, so zombies in the inner rings of cells are spared, and those at a
// distance of 7 or more are left out.
void CaptureAtEdgeOfReach(World& world, Vec2 center)
{
    int captured = 0;
    const auto capture = [&](const QuadrantData& zombie) {
        if (zombie.IsUnit() && DistanceSquared(zombie.Pos, center) < Reach * Reach) {
            StrikeDead(world, zombie.Entity);
            ++captured;
        }
        // Ends the current ring after the seventh capture, while the condition of the loop below
        // keeps the next ring from starting.
        return captured < MostCaptured;
    };
    for (int ring = FirstCaptureRing; ring <= Reach && captured < MostCaptured; ++ring)
        ForEachZombieInRing(center, ring, capture);
}

void SendBarrier(World& world, Entity lady, Vec3 position)
{
    const auto* nodes = world.Find<Buffer<LadyExistenceNode>>(lady);
    if (!nodes)
        return;
    // Takes the first node that can be hurt from the start, still stands and is not protected
    // already. `Prepare` hands out the tag that is asked for here.
    const auto node = std::ranges::find_if(*nodes, [&world](const LadyExistenceNode& node) {
        return node.IsUnLock && !node.IsBroken && world.Has<LadyExistenceNodeTag>(node.NodeEntity) &&
               !world.Has<BarrierMakeNodeInvincible>(node.NodeEntity);
    });
    const auto* target = node != nodes->end() ? world.Find<PositionData>(node->NodeEntity) : nullptr;
    if (!target)
        return;
    // The target position is taken at the cast and not refreshed in flight, so the barrier heads
    // for where the node stood then.
    const Entity barrier =
        world.Commands().Create(BarrierProjectionData{node->NodeEntity, target->Value}, PositionData{position},
                                WorldTransform::At(position), ScaleData{}, SpeedData(BarrierSpeed, position));
    StartRamming(world, barrier, {.Creator = lady, .Time = BarrierSprintSeconds, .FixValue = TripleSpeed});
    DressNewEntity(world, barrier, Particle::Armor, BarrierSpriteScale);
}

void MoveBarriers(World& world)
{
    CommandBuffer& commands = world.Commands();
    world.Query<PositionData, const BarrierProjectionData, const SpeedData>().ForEach(
        [&](Entity entity, PositionData& position, const BarrierProjectionData& barrier, const SpeedData& speed) {
            const Vec2 step =
                Vec2(DirectionBetween(position.Value, barrier.TargetPos)) * speed.Value() * TimeSystem::DeltaTime();
            if (!FlyTo(position.Value, step, barrier.TargetPos))
                return;
            commands.Add<BarrierMakeNodeInvincible>(barrier.NodeEntity);
            // This lock has no end of its own. `endProtection` lifts it by counting the time in
            // `BarrierMakeNodeInvincible`, so taking that component off elsewhere would leave the
            // node without a countdown to release it.
            commands.Add(barrier.NodeEntity, LockHp{.ConfigTime = EndlessBuffTime});
            commands.Add(barrier.NodeEntity, SetTeamId{Constant::StaticTeamId});
            commands.Destroy(entity);
        });
}

// The beam stands still and burns, and then sweeps from lower left to lower right and kills what it first meets.
void Glow(World& world, Entity lady, Vec3 position, float seconds)
{
    const bool isSweeping = seconds > GlowStillSeconds;
    const float sweep = isSweeping ? (seconds - GlowStillSeconds) / GlowSweepSeconds : 0;
    // While the beam stands still, `sweep` is 0 and the direction is (-1, -1) before it is
    // normalized. At 2.25 seconds `sweep` is 0.5, which gives (0, -1), straight down, and a
    // particle angle of 0.
    const Vec2 direction = glm::normalize(Vec2{2 * sweep - 1, -1});

    bool isStopped = false;
    for (float step = 1; step <= GlowLength && !isStopped; ++step) {
        const Vec2 point = Vec2(position) + direction * step;
        ShowTurnedParticle(
            world, {.Id = Particle::IdolUltimate, .Position = {point, OverEverything}, .Scale = Vec3(GlowScale)},
            sweep * Pi / 2 - Pi / 4);
        for (const QuadrantData& entry : EntriesAt(point)) {
            if (entry.Entity == lady || !IsPlayerZombie(entry))
                continue;
            if (isSweeping)
                StrikeDead(world, entry.Entity);
            else
                Hit(world, entry.Entity, lady, position, GlowDamagePerSecond * TimeSystem::DeltaTime());
            // Only the sweeping beam is stopped. The outer loop tests the flag, so all player
            // zombies found at this point are struck, and the points beyond are not reached.
            isStopped = isSweeping;
        }
    }
}

} // namespace

// `step(lady, position, seconds)` does one frame of the skill and tells whether it is over. `timer` may be null.
template <class Tag, class Function>
void SilentLadyUnitSystem::RunSkill(World& world, SilentLadySkillData SilentLady::*skill, float SilentLady::*timer,
                                    const Function& step)
{
    world.Query<SilentLady, const LadyDefenseCover, const PositionData>().All<Tag>().template None<Dead>().ForEach(
        [&](Entity entity, SilentLady& lady, const LadyDefenseCover& cover, const PositionData& position) {
            const float seconds = timer ? lady.*timer += TimeSystem::DeltaTime() : 0;
            // Once the statue has fallen, the step is skipped and the skill ends in this frame
            // with a heal of 15 to 25 percent of the cover's full health. This also cuts short a
            // capture or glow that is under way.
            if (lady.IsDefenseCoverStage)
                HealCover(world, cover, LeastCoverHealPerSkill, MostCoverHealPerSkill);
            else if (!step(entity, position.Value, seconds))
                return;

            // Without the reset, the next capture would skip its delay and the next glow would be
            // over in its first frame. Clearing `IsUsingState` then lets `CoolSkillsDown` count
            // for this skill again.
            if (timer)
                lady.*timer = 0;
            (lady.*skill).IsUsingState = false;
            world.Commands().Remove<Tag>(entity);
        });
}

void SilentLadyUnitSystem::RunSkills(World& world)
{
    const auto silence = [&](Entity, Vec3 position, float) {
        m_HudEvents.Push({SilentLadySkill::AreaSilent});
        world.Commands().Spawn(AreaSilentCheckDamage{}, PositionData{position});
        return true;
    };
    const auto capture = [&](Entity, Vec3 position, float seconds) {
        if (seconds < CaptureDelay)
            return false;
        CaptureAtEdgeOfReach(world, position);
        m_HudEvents.Push({SilentLadySkill::AbilityCapture});
        return true;
    };
    const auto barrier = [&](Entity lady, Vec3 position, float) {
        SendBarrier(world, lady, position);
        return true;
    };
    const auto glow = [&](Entity lady, Vec3 position, float seconds) {
        Glow(world, lady, position, seconds);
        // The glow ends after 2 + 0.5 seconds. The frame that reaches the end still draws and
        // strikes, since the beam is run before this test.
        return seconds - GlowStillSeconds >= GlowSweepSeconds;
    };
    // Gives back both the health lock and the change of team that `MoveBarriers` asked for on
    // arrival. It works on the node alone, whether or not the lady still lives.
    const auto endProtection = [&](Entity node, BarrierMakeNodeInvincible& protection) {
        protection.CurrentTime += TimeSystem::DeltaTime();
        if (protection.CurrentTime >= ProtectionSeconds) {
            world.Commands().Remove<BarrierMakeNodeInvincible>(node);
            UnlockNode(world, node);
        }
    };

    RunSkill<UseAreaSilentSkill>(world, &SilentLady::AreaSilent, nullptr, silence);
    SlowWithSilence(world);
    RunSkill<UseAbilityCaptureSkill>(world, &SilentLady::AbilityCapture, &SilentLady::AbilityCaptureCurrentTime,
                                     capture);
    RunSkill<UseBarrierProjectionSkill>(world, &SilentLady::BarrierProjection, nullptr, barrier);
    MoveBarriers(world);
    world.Query<BarrierMakeNodeInvincible>().ForEach(endProtection);
    RunSkill<UseRulingGlowSkill>(world, &SilentLady::RulingGlow, &SilentLady::RulingGlowCurrentTime, glow);
}

} // namespace Gloamrun
