/*
 * Takes a blood bottle from throw to healing pool, with components marking the stages. A thrown
 * bottle carries `BloodBottleMove`, gains `DedicationBloodBottle` when it arrives, and is then
 * replaced by a pool with `RestoreHpRange`. Each stage has its own function, and `Act` runs them
 * in that order. `ShareOfBloodInRangeZombie` stands apart and changes health directly, but picks
 * its zombies by the same `CanTakeBlood` rule as the pools.
 */
#include "units/specials/WitchSystem.h"

#include "units/frame/Geometry.h"
#include "units/frame/Targeting.h"
#include "units/specials/DedicationData.h"

namespace Gloamrun {
namespace {

using namespace Abilities;

constexpr float SearchRadius = 5;
// Shares of a unit's maximum health.
constexpr float BadlyHurt = 0.3f;
constexpr float BottleCost = 0.4f;
constexpr Vec3 SacrificeOffset{0, 0, -0.01f};
constexpr float BottleSpeed = 10;

constexpr Vec3 PoolOffset{0, -1.8f, 2};
constexpr float PoolRadius = 5;
constexpr float PoolSeconds = 1.5f;
constexpr float PoolHealthPerSecond = 50;

bool CanTakeBlood(const World& world, Entity unit, int teamId)
{
    return teamId == Constant::PlayerZombieTeamId && !world.Has<SeriousInjury>(unit);
}

const QuadrantData* FindPatient(const World& world, Entity witch, Vec2 position)
{
    return FindNearby(position, SearchRadius, [&](const QuadrantData& entry) {
        const auto* health = world.Find<HPData>(entry.Entity);
        // Other witches can be patients, but not the thrower. The limit is inclusive: 30 of 100
        // health qualifies, 31 does not. An entry without health is passed over before the
        // division.
        return health && entry.TeamId == Constant::PlayerZombieTeamId && entry.Entity != witch &&
               health->Hp.CurrentValue / health->Hp.OriginalValue <= BadlyHurt;
    });
}

// Not in parallel, because one witch may be another's patient.
void ThrowBottles(World& world, float deltaTime)
{
    world.Query<DedicationData, HPData, const PositionData>().All<UnitData>().None<Dead>().ForEach(
        [&](Entity unit, DedicationData& witch, HPData& health, const PositionData& position) {
            witch.GameTimer += deltaTime;
            if (witch.GameTimer < witch.ColdDown || witch.BloodBottleNumber <= 0)
                return;
            // Reset before the search, so a search that finds nobody costs a whole cooldown,
            // though no bottle and no health.
            witch.GameTimer = 0;
            const QuadrantData* patient = FindPatient(world, unit, position.Value);
            if (!patient)
                return;
            --witch.BloodBottleNumber;
            // The price is a share of the maximum, not of what is left. A witch with 30 of 100
            // health owes 40, ends at 0, and still throws.
            health.Hp.CurrentValue = std::max(0.0f, health.Hp.CurrentValue - BottleCost * health.Hp.OriginalValue);
            ShowParticle(world, {.Id = Particle::Burning, .Position = SacrificeOffset, .Parent = unit});
            // The bottle gets the patient's position at this moment and does not follow if the
            // patient walks on.
            SpawnParticleWith(
                world, {.Id = Particle::WitchPotion, .Position = position.Value},
                BloodBottleMove{BottleSpeed, DirectionBetween(position.Value, patient->Pos), patient->Pos});
        });
}

void FlyBottles(World& world, float deltaTime)
{
    // Bottles that have arrived are left out, so that none is marked twice.
    world.Query<PositionData, const BloodBottleMove>().None<DedicationBloodBottle>().ForEachParallel(
        [&](Entity bottle, PositionData& position, const BloodBottleMove& flight) {
            if (FlyTo(position.Value, flight.Direction * flight.Speed * deltaTime, flight.TargetPos))
                world.Commands().Add(bottle, DedicationBloodBottle{bottle});
        });
}

void SpillBottles(World& world)
{
    world.Query<const PositionData>().All<DedicationBloodBottle>().ForEach(
        [&](Entity bottle, const PositionData& position) {
            world.Commands().Destroy(bottle);
            // The smoke and the healing get the same duration, so that the picture matches the
            // effect.
            SpawnParticleWith(world,
                              {.Id = Particle::WitchSmoke,
                               .Position = position.Value + PoolOffset,
                               .UseCustomLifeTime = true,
                               .LifeTime = PoolSeconds},
                              RestoreHpRange{bottle, PoolSeconds});
        });
}

void HealInPools(World& world, float deltaTime)
{
    world.Query<RestoreHpRange, const PositionData>().ForEachParallel(
        [&](Entity entity, RestoreHpRange& pool, const PositionData& position) {
            // A pool whose time runs out in this update still heals once more below.
            pool.ContinueTime -= deltaTime;
            if (pool.ContinueTime <= 0)
                world.Commands().Destroy(entity);
            RingSearch::ForEachWithin(position.Value, PoolRadius, [&](const QuadrantData& entry) {
                if (CanTakeBlood(world, entry.Entity, entry.TeamId))
                    world.Commands().Append(entry.Entity, RestoreHpEvent{PoolHealthPerSecond * deltaTime});
            });
        },
        Constant::BatchCount);
}

} // namespace

WitchSystem::WitchSystem()
{
    UpdateWhen<DedicationData>();
    // Bottles in flight and pools must go on after the last witch is gone.
    UpdateWhen<BloodBottleMove>();
    UpdateWhen<RestoreHpRange>();
}

void WitchSystem::ShareOfBloodInRangeZombie(World& world, Vec2 center, float radius)
{
    const std::vector<Entity> zombies = UnitsInRange(
        world, center, radius, [&world](Entity unit, int teamId) { return CanTakeBlood(world, unit, teamId); });
    // The sum must be complete before any health is written, or later zombies would add already
    // changed values. Health of 20 and 100 becomes 60 each. With nobody in range neither loop
    // runs, so nothing is divided by zero.
    float total = 0;
    for (const Entity zombie : zombies)
        total += world.Get<HPData>(zombie).Hp.CurrentValue;
    for (const Entity zombie : zombies)
        world.Get<HPData>(zombie).Hp.CurrentValue = total / zombies.size();
}

void WitchSystem::Act(World& world, float deltaTime)
{
    ThrowBottles(world, deltaTime);
    FlyBottles(world, deltaTime);
    SpillBottles(world);
    HealInPools(world, deltaTime);
}

} // namespace Gloamrun
