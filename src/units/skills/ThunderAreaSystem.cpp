/*
 * Strikes everyone around a point once and leaves an entity there that keeps hurting those who
 * stand near it. ReleaseThunder does the strike and copies the remaining numbers into a
 * ThunderAreaData; from then on Act alone counts down its time and bursts. The ground goes when
 * either runs out.
 */
#include "units/skills/ThunderAreaSystem.h"

#include "units/frame/Targeting.h"

namespace Gloamrun {
namespace {

using namespace Abilities;

// Hits have no attacker: the sky is to blame.
DamageEvent Bolt(float damage)
{
    return DamageEvent{.Damage = damage};
}

} // namespace

ThunderAreaSystem::ThunderAreaSystem()
{
    UpdateWhen<ThunderAreaData>();
}

void ThunderAreaSystem::ReleaseThunder(World& world, Vec3 center, float radius, const ThunderData& thunder)
{
    const auto anyone = [](Entity, int) { return true; };
    for (const Entity victim : UnitsInRange(world, Vec2(center), radius, anyone))
        world.Append(victim, Bolt(thunder.ThunderDamage));
    // The ground takes its reach from AtkRadius, not from the `radius` of the bolt. Its pulse
    // timer starts at 0, so the first pulse comes only after the interval has passed.
    world.Create(PositionData{center}, WorldTransform::At(center),
                 ThunderAreaData{.Radius = thunder.AtkRadius,
                                 .ContinueTime = thunder.ThunderAreaContinueTime,
                                 .BurstProbability = thunder.BurstProbability,
                                 .AreaDamage = thunder.AreaDamage,
                                 .AreaBurstDamage = thunder.AreaBurstDamage,
                                 .BurstNumber = thunder.BurstNumber,
                                 .AtkInterval = thunder.AreaAtkInterval});
}

void ThunderAreaSystem::Act(World& world, float deltaTime)
{
    world.Query<ThunderAreaData, const PositionData>().ForEach(
        [&](QueryRow row, ThunderAreaData& area, const PositionData& position) {
            area.ContinueTime -= deltaTime;
            // There is no return here, so a pulse that falls due in this same run is still dealt
            // out.
            if (area.ContinueTime <= 0 || area.BurstNumber < 1)
                world.Commands().Destroy(row.Entity);
            area.CurrentAtkTime += deltaTime;
            if (area.CurrentAtkTime <= area.AtkInterval)
                return;
            JobRandom random = RandomFor(row.Index);
            // One draw decides for the whole pulse, so all its victims take the same damage.
            const bool isBurst = Succeeds(area.BurstProbability, random);
            const float damage = isBurst ? area.AreaBurstDamage : area.AreaDamage;
            RingSearch::ForEachWithin(position.Value, static_cast<float>(area.Radius), [&](const QuadrantData& entry) {
                world.Commands().Append(entry.Entity, Bolt(damage));
            });
            if (isBurst)
                --area.BurstNumber;
            // Time beyond the interval is dropped: with 0.5 and steps of 0.2, a pulse comes at 0.6
            // and the count starts again from 0.
            area.CurrentAtkTime = 0;
        });
}

} // namespace Gloamrun
