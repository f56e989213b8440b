/*
 * Sets up each bramble once and then lets it strike in volleys. The set-up roots the unit and
 * matches its attack distance to the volley radius. The second query takes only units with
 * BrambleInitState, so no bramble lashes before that. FireVolleys does the timing and offers the
 * targets, while the lambda decides on each and deals the hit.
 */
#include "units/specials/BrambleSystem.h"

#include "units/frame/Targeting.h"
#include "units/specials/BrambleData.h"

namespace Gloamrun {
namespace {

using namespace Abilities;

constexpr Vec3 LashOffset{0, 0, -1};

} // namespace

BrambleSystem::BrambleSystem()
{
    UpdateWhen<BrambleData>();
}

void BrambleSystem::Act(World& world, float deltaTime)
{
    OnFirstSight<BrambleInitState>(world, world.Query<AttackData, const BrambleData>(),
                                   [&](Entity unit, AttackData& attack, const BrambleData& bramble) {
                                       attack.BasicAttackDistance = bramble.DamageRadius;
                                       StandStill(world, unit);
                                   });

    world.Query<BrambleData, const AttackData, const TeamId, const PositionData>()
        .All<BrambleInitState>()
        .None<Dead>()
        .ForEachParallel([&](Entity unit, BrambleData& bramble, const AttackData& attack, const TeamId& team,
                             const PositionData& position) {
            // The result tells FireVolleys whether the target was really hit; teammates and units
            // out of sight give false.
            const auto lash = [&](const QuadrantData& entry) {
                if (team.IsSame(entry.TeamId) || !IsUnitInSight(position.Value, entry))
                    return false;
                world.Commands().Append(entry.Entity, DamageEvent{.Damage = static_cast<float>(attack.Atk())});
                Slow(world, entry.Entity, unit, bramble.SlowDownPercentage, bramble.SlowDownContinueTime);
                // The picture hangs on the victim, so its position is an offset from that unit.
                ShowParticle(world, {.Id = Particle::BrambleAtk, .Position = LashOffset, .Parent = entry.Entity});
                return true;
            };
            FireVolleys(bramble, bramble.DamageInterval, deltaTime, position.Value, bramble.DamageRadius, lash);
        });
}

} // namespace Gloamrun
