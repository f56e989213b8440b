/*
 * Works in three steps a frame. Attackers with mud data that are landing a strike give their
 * target a longer attack interval, dead ones leave a mud area, and mud areas blind the enemies
 * found inside them. The miss chance and the blinding time are copied from the zombie into its
 * `MudArea`, so blinding needs nothing more from the zombie.
 */
#include "units/specials/ZombieMudSystem.h"

#include "battle/ai/Actions.h"
#include "units/frame/DeathArea.h"
#include "units/specials/ZombieMudData.h"

namespace Gloamrun {
namespace {

using namespace Abilities;

constexpr float MudSeconds = 1;
constexpr Vec3 MudOffset{0, -1, 0};

DeathArea<MudArea> MudOf(const ZombieMudData& zombie)
{
    // The patch has one second, while the length of the blindness travels in the `MudArea` as
    // `BlindingTime`.
    return {.Value = {zombie.MissProbability, zombie.BlindingTime},
            .Size = zombie.Range,
            .Seconds = MudSeconds,
            .Picture = {.Id = Particle::MudDying, .Position = MudOffset}};
}

// A stun freezes the attack, and with it the flag of a strike that has just landed.
void BogDownVictims(World& world)
{
    world.Query<const ZombieMudData, const AttackAction>().None<Dead, Dizziness, ElectricShock>().ForEachParallel(
        [&](Entity unit, const ZombieMudData& mud, const AttackAction& action) {
            const FixValue delay{.Ratio = 1, .Constant = mud.IncreaseAttackInterval};
            if (action.IsAttack)
                world.Commands().Add(action.Target,
                                     AdjustAttackInterval{unit, mud.IncreaseAttackIntervalEffectTime, delay});
        });
}

void Blind(World& world)
{
    world.Query<const MudArea, const Buffer<ResultEntityBuffer>, const TeamId>().ForEachParallel(
        [&](Entity area, const MudArea& mud, const Buffer<ResultEntityBuffer>& inside, const TeamId& team) {
            ForEachEnemyInside(world, inside, team, [&](Entity enemy) {
                world.Commands().Add(enemy, Blinding{area, mud.Time, mud.MissProbability});
            });
            // With the component gone the area no longer matches this query, which is what limits
            // it to one blinding.
            world.Commands().Remove<MudArea>(area);
        });
}

} // namespace

ZombieMudSystem::ZombieMudSystem()
{
    UpdateWhen<ZombieMudData>();
    UpdateWhen<MudArea>();
}

void ZombieMudSystem::Act(World& world, float)
{
    BogDownVictims(world);
    LeaveDeathAreas<ZombieMudData>(world, MudOf);
    Blind(world);
}

} // namespace Gloamrun
