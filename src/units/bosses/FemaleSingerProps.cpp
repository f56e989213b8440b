/*
 * Runs the loudspeakers and firework jets that join the singer once her health is low. StartProps
 * puts a HeroHelpAttack on each prop, AttackWithProps lets whatever carries that component draw
 * and do damage every frame, and StopProps takes it off again. Two flags on the singer, IsSoundAtk
 * and IsSpurtFireAtk, ensure that the props are started once and not in every frame of waiting.
 */
#include "battle/core/TimeSystem.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "units/bosses/BossMoves.h"
#include "units/bosses/FemaleSinger.h"
#include "units/bosses/FemaleSingerSystem.h"

#include <utility>

namespace Gloamrun {
namespace {

using namespace BossMoves;

constexpr float JetLength = 3;
constexpr float FireStarAtkTimes = 2;
constexpr Vec3 SoundBeamScale{1, 0.5f, 1};

void StartJet(World& world, const SpurtFire& jet, int teamId)
{
    world.Commands().Add(jet.entity, HeroHelpAttack{.Distance = JetLength,
                                                    .Direction = jet.Direction,
                                                    .Atk = jet.Atk,
                                                    .TeamId = teamId,
                                                    .CanCreateFire = true,
                                                    .FireStarNumber = jet.FireStarNumber});
    ShowTurnedParticle(world, {.Id = Particle::IdolStageFire, .Position = {0, 0, OverEverything}, .Parent = jet.entity},
                       TurnTowards(jet.Direction));
}

void StartLoudspeaker(World& world, const SingerSound& speaker, int teamId)
{
    world.Commands().Add(speaker.entity, HeroHelpAttack{.Distance = speaker.Distance,
                                                        .Direction = speaker.Direction,
                                                        .Atk = speaker.Atk,
                                                        .TeamId = teamId,
                                                        .HasEffect = true,
                                                        .EffectId = static_cast<int>(Particle::IdolUltimate)});
}

// A loudspeaker's sound leaves its cone, not its foot.
Vec3 MuzzleOf(const HeroHelpAttack& attack, Vec3 prop)
{
    // HasEffect is set for loudspeakers only, so a jet starts from the prop's own position.
    return attack.HasEffect ? prop + Vec3{attack.Direction.x < 0 ? -0.5f : 0.5f, 1, 0} : prop;
}

void DrawBeam(World& world, HeroHelpAttack& attack, Vec3 muzzle)
{
    // Draws one picture a frame, each a unit further out. With a distance of 3 they stand at 0, 1
    // and 2; the fourth call draws nothing and goes back to the start.
    if (attack.NowEffectIndex >= attack.Distance) {
        attack.NowEffectIndex = 0;
        return;
    }
    ShowTurnedParticle(world,
                       {.Id = static_cast<SpriteSheetParticleValue>(attack.EffectId),
                        .Position = muzzle + Vec3{0, 0, OverEverything} + attack.Direction * attack.NowEffectIndex++,
                        .Scale = SoundBeamScale},
                       TurnTowards(attack.Direction));
}

} // namespace

void FemaleSingerSystem::StartProps(World& world)
{
    world.Query<FemaleSinger, const Buffer<SingerSound>, const Buffer<SpurtFire>, const TeamId>()
        .All<FemaleSingerLowBlood>()
        .ForEach([&](FemaleSinger& singer, const Buffer<SingerSound>& speakers, const Buffer<SpurtFire>& jets,
                     const TeamId& team) {
            if (singer.LogicStatus != LogicStatus::Wait)
                return;
            // The exchange returns the old flag and sets it in one go. The behavior has to be
            // tested first: during ordinary attacks the flag then stays false, and the jets can
            // still start with the next skill. The loudspeakers below do not depend on the
            // behavior.
            if (singer.Behavior != FemaleSingerBehavior::NormalAttack && !std::exchange(singer.IsSpurtFireAtk, true)) {
                for (const SpurtFire& jet : jets)
                    StartJet(world, jet, team.Value);
            }
            if (!std::exchange(singer.IsSoundAtk, true)) {
                for (const SingerSound& speaker : speakers)
                    StartLoudspeaker(world, speaker, team.Value);
            }
        });
}

// The props spare nobody.
void FemaleSingerSystem::AttackWithProps(World& world)
{
    const float deltaTime = TimeSystem::DeltaTime();
    world.Query<HeroHelpAttack, const PositionData>().ForEach([&](Entity prop, HeroHelpAttack& attack,
                                                                  const PositionData& position) {
        const Vec3 muzzle = MuzzleOf(attack, position.Value);
        if (attack.HasEffect)
            DrawBeam(world, attack, muzzle);
        // Probes one map cell per unit of length, starting a unit away from the muzzle. A distance
        // of 2.5 is rounded up and probes at 1, 2 and 3.
        for (float step = 1; step <= std::ceil(attack.Distance); ++step) {
            for (const QuadrantData& entry : EntriesAt(muzzle + attack.Direction * step)) {
                // The number is a supply for the whole run of the jet, filled again by StartJet.
                // With 2 left, the first two entries found each draw a star, and later ones get
                // only the jet's own damage.
                if (attack.CanCreateFire && attack.FireStarNumber >= 1) {
                    --attack.FireStarNumber;
                    CreateFireStar(world, FireStarAtkTimes * attack.Atk, position.Value, attack.TeamId, entry.Entity);
                }
                // Atk is damage per second: 30 in a frame of 0.02 seconds makes 0.6.
                Hit(world, entry.Entity, prop, position.Value, attack.Atk * deltaTime);
            }
        }
    });
}

void FemaleSingerSystem::StopProps(World& world)
{
    world.Query<FemaleSinger, const Buffer<SingerSound>, const Buffer<SpurtFire>, const HPData>()
        .All<FemaleSingerLowBlood>()
        .ForEach([&](FemaleSinger& singer, const Buffer<SingerSound>& speakers, const Buffer<SpurtFire>& jets,
                     const HPData& health) {
            // Health is tested too because RunShow passes over a dead singer. If she died in the
            // middle of a skill, its end would never come and the props would attack on.
            if (singer.LogicStatus != LogicStatus::Finish && health.Hp.CurrentValue > 0)
                return;
            // Both flags must fall, or the props would not start with the next skill.
            singer.IsSoundAtk = singer.IsSpurtFireAtk = false;
            for (const SingerSound& speaker : speakers)
                world.Commands().Remove<HeroHelpAttack>(speaker.entity);
            for (const SpurtFire& jet : jets)
                world.Commands().Remove<HeroHelpAttack>(jet.entity);
        });
}

} // namespace Gloamrun
