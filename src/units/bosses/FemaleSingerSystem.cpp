/*
 * Runs the singer's fight. RunShow alternates between ordinary attacks and skills; most skills put
 * a component on her, and the stun and damage steps act for as long as they find it. At low health
 * she enters a second stage, in which props fight along and applause heals her. FemaleSinger holds
 * the state that the steps share. Components are added through the command buffer, so a skill
 * begun in one frame takes effect from the next.
 */
#include "units/bosses/FemaleSingerSystem.h"

#include "battle/ai/Actions.h"
#include "battle/combat/BulletComponents.h"
#include "battle/core/DamageComponents.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/RingSearch.h"
#include "battle/core/TimeSystem.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "units/bosses/BossMoves.h"
#include "units/bosses/FemaleSinger.h"

namespace Gloamrun {
namespace {

using namespace BossMoves;
using Behavior = FemaleSingerBehavior;

constexpr float LowHealthShare = 0.35f;
constexpr int SkillsBeforeEncore = 5;
constexpr float EncoreHealthShare = 0.05f;

constexpr int OrdinarySkillCount = 3;
constexpr float ShowValuePerSkill = 10;
constexpr float ShowValueForFinale = 50;
constexpr float SkillSeconds = 4;
constexpr float FinaleSeconds = 5;

constexpr float DanceRadius = 8;
constexpr FemaleSingerSoundWave SoundWave{.Radius = 6, .Atk = 25, .Value = 2, .MaxFrequency = 1};
constexpr FemaleSingerFinalesFunkeln Finale{.Distance = 10, .Atk = 50};

// The radius of the sound wave's picture, and where it must stand to be centred on her.
constexpr float WaveSpriteRadius = 2.4f;
constexpr Vec3 WaveSpriteOffset{0, -1.8f, 2};
constexpr float BeamScale = 1 / 1.5f;

void EnterLowHealthStage(World& world)
{
    world.Query<FemaleSinger, const HPData>().None<AudienceSupportState>().ForEach(
        [&](Entity entity, FemaleSinger& singer, const HPData& health) {
            // The change goes one way. Healing back above 35% does not return her to the first
            // stage, since neither the stage nor the two components are ever reset here.
            if (singer.Stage != FemaleSingerStage::NormalBloodStage || HealthShare(health) > LowHealthShare)
                return;
            singer.Stage = FemaleSingerStage::LowBloodStage;
            world.Commands().Add<FemaleSingerLowBlood, AudienceSupportState>(entity);
        });
}

void ShareFateOfStage(World& world)
{
    world.Query<HPData, const MusicStage>().All<FemaleSinger, UnitData>().ForEach(
        [&](Entity singer, HPData& health, const MusicStage& link) {
            // This holds in every frame after the stage has fallen, which is harmless because
            // StrikeDead leaves a dead unit alone.
            if (const auto* stage = world.Find<HPData>(link.Stage); stage && stage->Hp.CurrentValue <= 0) {
                health.Hp.CurrentValue = 0;
                StrikeDead(world, singer);
            }
            if (const auto* hits = world.Find<Buffer<DamageEvent>>(link.Stage)) {
                // Each hit is copied, so the stage keeps its own unchanged. The copy can neither
                // push her nor miss.
                for (DamageEvent hit : *hits) {
                    hit.RepulseForce = hit.MissProbability = 0;
                    world.Commands().Append(singer, hit);
                }
            }
        });
}

// The applause may lift her above her full health.
void HealByApplause(World& world)
{
    world.Query<FemaleSinger, HPData>()
        .All<AudienceSupportState, FemaleSingerLowBlood, Buffer<AudienceSupport>>()
        .ForEach([](FemaleSinger& singer, HPData& health) {
            // The sixth skill brings the healing. Skills are counted from the start of the fight,
            // so those from before the low health stage help to bring on the first one. With an
            // original health of 1000 she gains 50.
            if (singer.SkillReleaseTime <= SkillsBeforeEncore)
                return;
            singer.SkillReleaseTime = 0;
            health.Hp.CurrentValue += EncoreHealthShare * health.Hp.OriginalValue;
        });
}

void PickSkill(FemaleSinger& singer, JobRandom random)
{
    // Each ordinary skill adds 10, so five of them fill the value and the sixth pick is the
    // finale, which adds nothing itself.
    if (singer.ShowValue >= ShowValueForFinale) {
        singer.ShowValue = 0;
        ChooseBehavior(singer, Behavior::FinalesFunkeln);
    } else {
        // The random number runs from 0 to 2, and the 1 skips NormalAttack. This relies on the
        // enum's order: the three ordinary skills must directly follow NormalAttack, with the
        // finale after them.
        ChooseBehavior(singer, static_cast<Behavior>(1 + random.NextInt(OrdinarySkillCount)));
    }
}

float LengthOf(Behavior skill)
{
    return skill == Behavior::FinalesFunkeln ? FinaleSeconds : SkillSeconds;
}

template <class Performance>
void Perform(World& world, Entity singer, Performance performance, Behavior skill)
{
    // The performance is a copy of its template, and only here does it learn whose it is. The
    // attack steps use Creator to spare her.
    performance.Creator = singer;
    world.Commands().Add(singer, performance);
    StandStill(world, singer, LengthOf(skill));
}

void StartPerformance(World& world, Entity singer, Behavior skill)
{
    if (skill == Behavior::StartDancing) {
        Perform(world, singer, FemaleSingerDancing{.Radius = DanceRadius}, skill);
        ShowParticle(world, {.Id = Particle::IdolDancing,
                             .Position = {0, 0.5f, OverEverything},
                             .Parent = singer,
                             .UseCustomLifeTime = true,
                             .LifeTime = SkillSeconds});
    } else if (skill == Behavior::CircularSoundWave) {
        Perform(world, singer, SoundWave, skill);
    } else if (skill == Behavior::FinalesFunkeln) {
        Perform(world, singer, Finale, skill);
    }
}

void StunWithDance(World& world)
{
    world.Query<const FemaleSingerDancing, const PositionData>().None<Dead>().ForEach(
        [&](const FemaleSingerDancing& dance, const PositionData& position) {
            // Spares only the singer, not her team. Whoever is already dizzy is left alone, so the
            // stun is not renewed every frame. It lasts its full 4 seconds from the moment of
            // contact: a unit caught 3 seconds into the dance stays dizzy for about 3 seconds
            // after it.
            RingSearch::ForEachWithin(position.Value, dance.Radius, [&](const QuadrantData& entry) {
                if (entry.Entity != dance.Creator && !world.Has<Dizziness>(entry.Entity))
                    world.Commands().Add(entry.Entity, Dizziness{.Time = SkillSeconds, .Creator = dance.Creator});
            });
        });
}

// Every few frames a ring, each larger than the last, and then from the middle again.
void DrawSoundWave(World& world, FemaleSingerSoundWave& wave, Vec3 center)
{
    // With a maximum of 1, two calls only count and the third one draws.
    if (wave.NowFrequency <= wave.MaxFrequency) {
        ++wave.NowFrequency;
        return;
    }
    wave.NowFrequency = 0;
    // With a radius of 6, rings are drawn for 0 to 6; at 7 the turn passes without a ring and the
    // index starts over.
    if (wave.NowEffectIndex > wave.Radius) {
        wave.NowEffectIndex = 0;
        return;
    }
    // The offset grows with the picture, or larger rings would drift away from her. Ring 6 has a
    // scale of 6 / 2.4 = 2.5.
    const float scale = wave.NowEffectIndex++ / WaveSpriteRadius;
    ShowParticle(
        world,
        {.Id = Particle::IdolCircularSoundWave, .Position = center + WaveSpriteOffset * scale, .Scale = Vec3(scale)});
}

void HurtWithSoundWave(World& world, float deltaTime)
{
    world.Query<FemaleSingerSoundWave, const TeamId, const PositionData>().None<Dead>().ForEach(
        [&](Entity singer, FemaleSingerSoundWave& wave, const TeamId& team, const PositionData& position) {
            const Vec3 center = position.Value;
            DrawSoundWave(world, wave, center);
            RingSearch::ForEachWithin(center, wave.Radius, [&](const QuadrantData& entry) {
                if (entry.Entity == wave.Creator || team.IsSame(entry.TeamId))
                    return;
                // At 25 a second, an enemy who stays within the ring for all 4 seconds is sent
                // about 100 damage.
                Hit(world, entry.Entity, singer, center, wave.Atk * deltaTime);
                if (const auto* victim = world.Find<PositionData>(entry.Entity)) {
                    // The push fades with distance: full at the centre, half at 3 of 6 units, none
                    // at the edge. The distance uses the position stored in the map entry, the
                    // direction the victim's present one.
                    const float nearness = 1 - PlanarDistance(center, entry.Pos) / std::ceil(wave.Radius);
                    world.Commands().Append(entry.Entity, ForceBuffer{deltaTime * wave.Value * nearness,
                                                                      DirectionBetween(center, victim->Value)});
                }
            });
        });
}

void HurtWithFinale(World& world, float deltaTime)
{
    world.Query<FemaleSingerFinalesFunkeln, const AttackAction, const TeamId, const PositionData>()
        .None<Dead>()
        .ForEach([&](Entity singer, FemaleSingerFinalesFunkeln& finale, const AttackAction& attack, const TeamId& team,
                     const PositionData& position) {
            const auto* target = world.Find<WorldTransform>(attack.Target);
            // The beam is aimed anew each frame and so follows her target. Without a target to aim
            // at, this frame brings neither picture nor damage.
            if (!target)
                return;
            const Vec3 direction = DirectionBetween(position.Value, target->Position());
            if (finale.NowEffectIndex <= finale.Distance) {
                ShowTurnedParticle(world,
                                   {.Id = Particle::IdolUltimate,
                                    .Position = position.Value + direction * finale.NowEffectIndex++,
                                    .Scale = Vec3(BeamScale)},
                                   TurnTowards(direction));
            } else {
                finale.NowEffectIndex = 0;
            }

            // The damage does not wait for the picture: every cell along the full length is hit in
            // each frame, even while the drawn beam is still growing.
            for (float step = 1; step <= std::ceil(finale.Distance); ++step) {
                for (const QuadrantData& entry : EntriesAt(position.Value + direction * step)) {
                    if (entry.Entity != finale.Creator && !team.IsSame(entry.TeamId))
                        Hit(world, entry.Entity, singer, position.Value, finale.Atk * deltaTime);
                }
            }
        });
}

} // namespace

FemaleSingerSystem::FemaleSingerSystem()
{
    // Props and projectiles count as well, so those still around are moved on when no singer is
    // left.
    UpdateWhen<>().Any<FemaleSinger, HeroHelpAttack, FireStar, MicBoomerang>();
}

void FemaleSingerSystem::Update(World& world)
{
    // In a pause, the particles that these attacks draw in every frame would pile up and never expire.
    const float deltaTime = TimeSystem::DeltaTime();
    const bool isRunning = deltaTime > 0;

    EnterLowHealthStage(world);
    ShareFateOfStage(world);
    HealByApplause(world);
    // StartProps and StopProps read the status that this step leaves behind, so they have to come
    // after it.
    RunShow(world);
    StartProps(world);
    if (isRunning)
        AttackWithProps(world);
    FlyFireStars(world);
    StopProps(world);
    StunWithDance(world);
    if (isRunning)
        HurtWithSoundWave(world, deltaTime);
    FlyMicrophones(world);
    if (isRunning)
        HurtWithFinale(world, deltaTime);
}

void FemaleSingerSystem::RunShow(World& world) const
{
    const auto run = [&](QueryRow row, FemaleSinger& singer) {
        singer.StatusTime += TimeSystem::DeltaTime();
        if (singer.Behavior == Behavior::NormalAttack) {
            if (singer.StatusTime > SecondsBetweenMoves)
                PickSkill(singer, RandomFor(row.Index));
            return;
        }
        const auto start = [&] {
            ++singer.SkillReleaseTime;
            if (singer.Behavior != Behavior::FinalesFunkeln)
                singer.ShowValue += ShowValuePerSkill;
            // The microphone is an entity of its own and puts no component on her, so it flies on
            // even when her skill time is over.
            if (singer.Behavior == Behavior::MicBoomerang)
                ThrowMicrophone(world, row);
            else
                StartPerformance(world, row, singer.Behavior);
        };
        const auto endWhenDue = [&] {
            if (singer.StatusTime <= LengthOf(singer.Behavior))
                return false;
            // Removes all three, so it need not know which skill was running.
            world.Commands().Remove<FemaleSingerDancing, FemaleSingerSoundWave, FemaleSingerFinalesFunkeln>(row);
            return true;
        };
        // When the skill is over, the timer starts from zero, so a full five seconds of ordinary
        // attacks come before the next pick.
        StepBehavior(singer, start, endWhenDue, [&singer] {
            singer.Behavior = Behavior::NormalAttack;
            singer.StatusTime = 0;
        });
    };
    // Death stops the show where it is, with a skill's component still on her. That is why the
    // stun and damage steps also leave out the dead.
    world.Query<FemaleSinger>().All<UnitData, AttackAction, PositionData, TeamId>().None<Dead>().ForEach(run);
}

} // namespace Gloamrun
