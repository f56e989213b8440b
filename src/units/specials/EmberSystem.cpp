/*
 * Gives each burning zombie one fighting style and plays out all three. DrawStyles adds a
 * FireKnifeState, FireRoadState or FireBombState, and the other steps pick their units by that
 * component. Knives ignite the target of a landed strike, trails leave FireRoad patches, and bombs
 * wait for the bearer's death. Patches and bombs are entities of their own that carry their team
 * and finished damage, so they work on without their maker.
 */
#include "units/specials/EmberSystem.h"

#include "battle/ai/Actions.h"
#include "units/frame/Geometry.h"
#include "units/frame/Targeting.h"
#include "units/specials/EmberData.h"

namespace Gloamrun {
namespace {

using namespace Abilities;

constexpr float BurnInterval = 0.5f;
constexpr float PatchSpacing = 1;
constexpr float PatchRadius = 0.5f;
// Patches renew their burn and slow-down in every run, so this is about how long the effects
// outlast leaving the fire.
constexpr float PatchEffectSeconds = 1;
constexpr Vec3 PatchFlameOffset{0, 0, 0.5f};
constexpr float BombSeconds = 2;
constexpr Vec3 BombPictureOffset{0, -0.5f, 0};

// Weights need not add up to 100. With 20, 30 and 50, a draw of 0 to 19 gives the knife, 20 to 49
// the road and 50 to 99 the bomb. A weight of 0 leaves its style no numbers to be drawn by.
EmberZombieStyle DrawStyle(const EmberData& ember, JobRandom random)
{
    const int total = ember.FireKnifeWeight + ember.FireRoadWeight + ember.FireBombWeight;
    // Without any weight there is nothing to draw from, and the zombie stays without a style.
    if (total <= 0)
        return EmberZombieStyle::None;
    const int draw = random.NextInt(total);
    if (draw < ember.FireKnifeWeight)
        return EmberZombieStyle::FireKnife;
    return draw < ember.FireKnifeWeight + ember.FireRoadWeight ? EmberZombieStyle::FireRoad
                                                               : EmberZombieStyle::FireBomb;
}

void LayTrails(World& world)
{
    world.Query<FireRoadState, const AttackData, const TeamId, const PositionData>()
        .All<EmberData>()
        .None<Dead>()
        .ForEachParallel([&](Entity ember, FireRoadState& trail, const AttackData& attack, const TeamId& team,
                             const PositionData& position) {
            // The last position and the distance still to walk are passed from the trail's own
            // state, which carries the walk over from one run to the next.
            if (!IsTrailPatchDue(position.Value, trail.LastUnitPos, trail.NextParticleDistance, PatchSpacing))
                return;
            // The multiple is turned into damage here, so later changes to the ember's attack do
            // not reach patches already laid. The patch and its flame get the same lifetime and so
            // vanish together.
            world.Commands().Spawn(position, WorldTransform::At(position.Value), team,
                                   SetDestroy{trail.FireRoadLifeTime},
                                   FireRoad{ember, PatchRadius, trail.LowSpeedValue, trail.Atk * attack.Atk()});
            ShowParticle(world, {.Id = Particle::FlamePath,
                                 .Position = position.Value + PatchFlameOffset,
                                 .UseCustomLifeTime = true,
                                 .LifeTime = trail.FireRoadLifeTime});
        });
}

void BurnOnTrails(World& world)
{
    world.Query<const FireRoad, const TeamId, const PositionData>().ForEachParallel(
        [&](Entity patch, const FireRoad& fire, const TeamId& team, const PositionData& position) {
            RingSearch::ForEachWithin(position.Value, fire.Radius, [&](const QuadrantData& entry) {
                // The maker is spared by identity and its teammates by team.
                if (entry.Entity == fire.Creator || team.IsSame(entry.TeamId))
                    return;
                // The patch, not the ember, is named as the source of the fire and the slow-down.
                Ignite(world, entry.Entity, patch, fire.Atk, BurnInterval, PatchEffectSeconds);
                Slow(world, entry.Entity, patch, fire.LowSpeedValue, PatchEffectSeconds);
            });
        });
}

void DropBombs(World& world)
{
    world.Query<const FireBombState, const AttackData, const TeamId, const WorldTransform>()
        .All<EmberData, Dead>()
        .ForEach([&](Entity ember, const FireBombState& bomb, const AttackData& attack, const TeamId& team,
                     const WorldTransform& transform) {
            // A dead ember can match this query again in later runs. Taking the state away keeps
            // it from dropping a second bomb.
            world.Commands().Remove<FireBombState>(ember);
            // Team and attack are read while the body still has them, since the bomb has no link
            // back to it.
            SpawnEffect(world, transform.Position(), {.Id = Particle::Smoker_dying, .Position = BombPictureOffset},
                        BombBomb{bomb.Radius, bomb.Atk * attack.Atk(), bomb.ForceValue}, team, SetDestroy{BombSeconds});
        });
}

void BlastWithBombs(World& world)
{
    CommandBuffer& commands = world.Commands();
    world.Query<const BombBomb, const TeamId, const PositionData>().ForEachParallel(
        [&](Entity entity, const BombBomb& bomb, const TeamId& team, const PositionData& center) {
            RingSearch::ForEachWithin(center.Value, bomb.Radius, [&](const QuadrantData& entry) {
                if (team.IsSame(entry.TeamId))
                    return;
                commands.Append(entry.Entity,
                                DamageEvent{.Attacker = entity, .AttackerPos = center.Value, .Damage = bomb.Atk});
                // A target without a transform still takes the damage but is not pushed.
                if (const auto* target = world.Find<WorldTransform>(entry.Entity)) {
                    // The push fades with distance. For a radius of 2.5, rounded up to 3, a unit
                    // 1.5 away gets 1 - 1.5 / 3, half the force, and one at the centre gets all of
                    // it.
                    const float nearness = 1 - PlanarDistance(center.Value, entry.Pos) / std::ceil(bomb.Radius);
                    commands.Append(entry.Entity, ForceBuffer{bomb.ForceValue * nearness,
                                                              DirectionBetween(center.Value, target->Position())});
                }
            });
        });
}

} // namespace

// Any of the three is enough to keep the system running, so patches and bombs still work when no
// ember is left.
EmberSystem::EmberSystem()
{
    UpdateWhen<EmberData>();
    UpdateWhen<FireRoad>();
    UpdateWhen<BombBomb>();
}

void EmberSystem::Act(World& world, float)
{
    DrawStyles(world);
    IgniteWithKnives(world);
    LayTrails(world);
    BurnOnTrails(world);
    DropBombs(world);
    BlastWithBombs(world);
}

void EmberSystem::DrawStyles(World& world)
{
    CommandBuffer& commands = world.Commands();
    // Runs once per ember, with EmberInitState as the mark, so a style is kept for life. The
    // numbers are copied into the state, and the later steps read them there instead of in
    // EmberData.
    const auto giveStyle = [&](QueryRow unit, const EmberData& ember) {
        switch (DrawStyle(ember, RandomFor(unit.Index))) {
        case EmberZombieStyle::FireKnife:
            return commands.Add(
                unit, FireKnifeState{ember.UseFireKnifeProbability, ember.FireKnifeAtk, ember.FireKnifeLifeTime});
        case EmberZombieStyle::FireRoad:
            return commands.Add(unit, FireRoadState{ember.LowSpeedValue, ember.FireRoadAtk, ember.FireRoadLifeTime});
        case EmberZombieStyle::FireBomb:
            return commands.Add(unit, FireBombState{ember.FireBombRadius, ember.FireBombAtk, ember.ForceValue});
        case EmberZombieStyle::None:
            return;
        }
    };
    OnFirstSight<EmberInitState>(world, world.Query<const EmberData>().None<Dead>(), giveStyle);
}

// A stun freezes the attack, and with it the flag of a strike that has just landed.
void EmberSystem::IgniteWithKnives(World& world)
{
    world.Query<const FireKnifeState, const AttackAction, const AttackData, const PositionData>()
        .All<EmberData>()
        .None<Dead, Dizziness, ElectricShock>()
        .ForEachParallel([&](QueryRow ember, const FireKnifeState& knife, const AttackAction& action,
                             const AttackData& attack, const PositionData& position) {
            // Only the moment when the strike lands counts, not the wind-up or the pause after it.
            if (!action.IsAttack || action.AttackStatus != AttackStatus::AttackTarget)
                return;
            // The target may have disappeared since the attack began, so it is looked up again
            // instead of being taken for granted.
            const auto* target = world.Find<WorldTransform>(action.Target);
            // Anything that is not a unit, or that has moved out of reach by now, does not catch
            // fire.
            if (!target || !world.Has<UnitData>(action.Target) ||
                PlanarDistance(position.Value, target->Position()) > attack.AttackDistance())
                return;
            // Each landed strike makes its own draw, so a knife that failed once may still ignite
            // the same target later.
            if (JobRandom random = RandomFor(ember.Index); Succeeds(knife.UseProbability, random))
                Ignite(world, action.Target, ember, knife.Atk * attack.Atk(), BurnInterval, knife.FireLifeTime);
        });
}

} // namespace Gloamrun
