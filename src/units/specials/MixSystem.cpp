/*
 * Gathers units of one team into a mix zombie and turns their stats into one stronger unit.
 * MarkTeamMates puts MixedData on units in reach, PullMarked pushes them to the mix zombie and
 * absorbs or frees them on arrival, and StartLoading sums up the full buffer. Release then counts
 * down MixWaitTime and sends the stats out with the spawn event, and EndowProducts applies them to
 * the released zombie. The MixedZombiesData buffer holds the tally that decides when marking and
 * absorbing stop.
 */
#include "units/specials/MixSystem.h"

#include "render/sprites/SpriteComponents.h"
#include "units/frame/Geometry.h"
#include "units/frame/Targeting.h"

#include <algorithm>

namespace Gloamrun {
namespace {

using namespace Abilities;

using Absorbed = Buffer<MixedZombiesData>;

constexpr float InheritedHealth = 0.75f;
// The pull grows with the distance as a share of the marking distance. A unit that is marked at arm's length and then
// jostled would be hurled across the map.
constexpr float LeastMarkingDistance = 0.5f;

bool IsFull(const MixData& mix, const Absorbed& absorbed)
{
    return std::ssize(absorbed) >= mix.MixZombieNumber;
}

void MarkTeamMates(World& world)
{
    world.Query<const MixData, const Absorbed, const TeamId, const PositionData>().None<Dead>().ForEachParallel(
        [&](Entity unit, const MixData& mix, const Absorbed& absorbed, const TeamId& team,
            const PositionData& position) {
            if (IsFull(mix, absorbed))
                return;
            RingSearch::ForEachWithin(position.Value, mix.CheckRadius, [&](const QuadrantData& entry) {
                const Entity mate = entry.Entity;
                if (!team.IsSame(entry.TeamId) || mate == unit || world.Has<MixedData>(mate) ||
                    world.Has<PreventMix>(mate) || world.Has<Dead>(mate))
                    return;
                // The spot is stored once and isn't followed, which works because Act roots the
                // mix zombie at first sight.
                world.Commands().Add(mate, MixedData{unit, position.Value, PlanarDistance(entry.Pos, position.Value)});
                Slow(world, mate, unit, 1, EndlessBuffTime);
            });
        });
}

void Absorb(World& world, Entity unit, Entity mix)
{
    world.Commands().Add<Dead, AbsorbedByMix>(unit);
    world.Get<UnitData>(unit).SwitchAnim(UnitAnimType::Dead);
    world.Get<SpriteColor>(unit).Value.a = 0;
    // Its weapon and its particles vanish with it.
    world.Commands().Set(unit, ScaleData{Vec3(0)});
    // Original values are taken, so that neither wounds nor the slowdown from the marking weaken
    // the product.
    world.Commands().Append(mix, MixedZombiesData{unit, world.Get<HPData>(unit).Hp.OriginalValue,
                                                  world.Get<AttackData>(unit).BasicAtk,
                                                  world.Get<SpeedData>(unit).BasicValue.OriginalValue});
}

void PullMarked(World& world, float deltaTime)
{
    world.Query<Buffer<ForceBuffer>, const MixedData, const PositionData>()
        .All<UnitData, SpriteColor, SpeedData, AttackData, HPData>()
        .None<Dead>()
        .ForEachParallel(
            [&](Entity unit, Buffer<ForceBuffer>& pushes, const MixedData& mark, const PositionData& position) {
                const auto* mix = world.Find<MixData>(mark.Creator);
                const auto* absorbed = world.Find<Absorbed>(mark.Creator);
                const bool isMixThere = mix && absorbed;
                if (isMixThere && !AreInSameCell(position.Value, mark.TargetPos)) {
                    // The share falls from 1 towards 0 on the way, and the added 1 keeps the pull
                    // going near the end: marked at 4 and now 2 away, the factor is 2 * 0.5 + 1 =
                    // 2. A unit marked at 0.1 and knocked 1 away gets 5 rather than 21.
                    const float wayLeft = PlanarDistance(position.Value, mark.TargetPos) /
                                          std::max(mark.MixCheckRadius, LeastMarkingDistance);
                    pushes.push_back({deltaTime * (2 * wayLeft + 1), DirectionBetween(position.Value, mark.TargetPos)});
                    return;
                }
                // The unit has arrived or its mix zombie is gone, and leftover pushes would carry
                // it on. Units still on the way when the last place is taken get here too, and are
                // freed instead of absorbed.
                pushes.clear();
                if (isMixThere && !IsFull(*mix, *absorbed))
                    Absorb(world, unit, mark.Creator);
                else
                    world.Commands().Remove<MixedData, SlowDown>(unit);
            });
}

// Several may have arrived for the last place. They all count, and make the product the stronger.
MixProduceZombieBaseData StatsOfProduct(const MixData& mix, const Absorbed& absorbed)
{
    MixProduceZombieBaseData total;
    for (const MixedZombiesData& unit : absorbed) {
        total.Hp += unit.Hp;
        total.Atk += unit.Atk;
        total.Speed += unit.Speed;
    }
    // Health is a share of the sum, but attack and speed are divided by the wanted number, not by
    // the count. With 3 wanted and 4 absorbed at 100 health and 10 attack each, the product gets
    // 300 health and 13.3 attack.
    return {InheritedHealth * total.Hp, total.Atk / mix.MixZombieNumber, total.Speed / mix.MixZombieNumber};
}

void StartLoading(World& world)
{
    // A body without a WorldTransform counts too, so that one already cleared away doesn't hold up
    // the loading.
    const auto isGone = [&world](const MixedZombiesData& unit) {
        return world.Has<Dead>(unit.MixedZombieEntity) || !world.Has<WorldTransform>(unit.MixedZombieEntity);
    };
    world.Query<const MixData, const Absorbed>().None<FinishMix, Dead>().ForEachParallel(
        [&](Entity unit, const MixData& mix, const Absorbed& absorbed) {
            if (!IsFull(mix, absorbed) || !std::all_of(absorbed.begin(), absorbed.end(), isGone))
                return;
            world.Commands().Add(unit, StatsOfProduct(mix, absorbed));
            world.Commands().Add<FinishMix, MixLoadingState>(unit);
        });
}

void EndowProducts(World& world)
{
    // The mix zombie carries the same stats while it loads, and asking for one of the two kinds
    // keeps it out of this query.
    OnFirstSight<MixProduceZombieInitState>(
        world,
        world.Query<HPData, AttackData, SpeedData, const MixProduceZombieBaseData>()
            .Any<MixIData, MixIIData>()
            .None<Dead>(),
        [](Entity, HPData& health, AttackData& attack, SpeedData& speed, const MixProduceZombieBaseData& stats) {
            health.Hp = Value(stats.Hp);
            attack.BasicAtk = static_cast<int>(std::nearbyint(stats.Atk));
            speed.BasicValue = Value(stats.Speed);
        });
}

} // namespace

MixSystem::MixSystem(World& world) : m_Releases(world)
{
    // Work can remain after the last mix zombie: marked units have to be freed, and released ones
    // still wait for their stats.
    UpdateWhen<MixData>();
    UpdateWhen<MixedData>().None<Dead>();
    UpdateWhen<MixProduceZombieBaseData>().None<MixProduceZombieInitState>();
}

void MixSystem::Act(World& world, float deltaTime)
{
    OnFirstSight<MixInitState>(world, world.Query<>().All<MixData>().None<FinishMix>(), [&world](Entity mix) {
        StandStill(world, mix);
        world.Commands().Add<Absorbed>(mix);
    });
    MarkTeamMates(world);
    PullMarked(world, deltaTime);
    StartLoading(world);
    Release(world, deltaTime);
    EndowProducts(world);
}

void MixSystem::Release(World& world, float deltaTime)
{
    // A mix zombie that is killed while it loads is passed over and releases nothing.
    world.Query<MixData, HPData, UnitData, const MixProduceZombieBaseData, const PositionData>()
        .All<FinishMix>()
        .None<Dead>()
        .ForEachParallel([&](Entity entity, MixData& mix, HPData& health, UnitData& unit,
                             const MixProduceZombieBaseData& stats, const PositionData& position) {
            mix.MixWaitTime -= deltaTime;
            if (mix.MixWaitTime > 0)
                return;
            m_Releases.Push({mix.ZombieId, position.Value, stats});
            Perish(world, entity, health, unit);
        });
}

} // namespace Gloamrun
