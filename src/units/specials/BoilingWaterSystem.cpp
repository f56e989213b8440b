/*
 * Runs boiling water from the brew to the hit. Boilers gather portions and spend one per throw,
 * which spawns three splashes with a WaterMove; a splash that arrives gets CheckWaterDamage, and
 * Scald turns that into damage and removes the splash. Damage is worked out at the throw and
 * carried along, so a splash no longer depends on its boiler.
 */
#include "units/specials/BoilingWaterSystem.h"

#include "units/frame/Geometry.h"
#include "units/frame/Targeting.h"
#include "units/specials/BoilingWaterData.h"

namespace Gloamrun {
namespace {

using namespace Abilities;

constexpr Vec3 SpoutOffset{0, 0.5f, 0};
constexpr float NearestSplashSpeed = 5;
constexpr float SpeedGainPerSplash = 0.4f;

void Brew(BoilingWaterData& boiler, float deltaTime)
{
    // The timer is only asked below the maximum, so brewing time stands still while the boiler is
    // full.
    if (boiler.CurrentWaterNumber < boiler.BringWaterMaxValue &&
        Elapses(boiler.CurrentTime, boiler.ProduceInterval, deltaTime))
        ++boiler.CurrentWaterNumber;
}

void ThrowSplashes(World& world, Vec3 from, Vec3 prey, float damage)
{
    for (const int index : {-1, 0, 1}) {
        // Index 0 lands on the prey, while -1 and 1 land one step before and behind it along the
        // line of the throw.
        const Vec3 target = prey + DirectionBetween(from, prey) * static_cast<float>(index);
        // The further a splash has to go, the faster it flies: 5, 5.4 and 5.8 for the three.
        const float speed = NearestSplashSpeed + SpeedGainPerSplash * (index + 1);
        SpawnParticleWith(world, {.Id = Particle::WitchPotion, .Position = from + SpoutOffset},
                          WaterMove{target, speed, index, damage});
    }
}

void BrewAndThrow(World& world, float deltaTime)
{
    world.Query<BoilingWaterData, const AttackData, const PositionData>().None<Dead>().ForEachParallel(
        [&](Entity unit, BoilingWaterData& boiler, const AttackData& attack, const PositionData& position) {
            Brew(boiler, deltaTime);
            // This comes before the cool-down, so an empty boiler does not cool down either until
            // it has brewed again.
            if (boiler.CurrentWaterNumber <= 0)
                return;
            if (boiler.IsInClodDownState) {
                // The run that ends the cool-down does not throw yet; the search for prey starts
                // with the next one.
                boiler.IsInClodDownState = !Elapses(boiler.CurrentWaitTime, boiler.ClodDown, deltaTime);
            } else if (const QuadrantData* prey = FindPrey(unit, position.Value, boiler.AttackRadius)) {
                ThrowSplashes(world, position.Value, prey->Pos, boiler.AtkProportion * attack.Atk());
                boiler.IsInClodDownState = true;
                --boiler.CurrentWaterNumber;
            }
        },
        Constant::BatchCount);
}

void FlySplashes(World& world, float deltaTime)
{
    // Splashes that have arrived are left out, so they are neither moved nor marked again.
    world.Query<PositionData, const WaterMove>().None<CheckWaterDamage>().ForEachParallel(
        [&](Entity splash, PositionData& position, const WaterMove& flight) {
            const Vec2 step = DirectionBetween(position.Value, flight.TargetPos) * flight.Speed * deltaTime;
            if (FlyTo(position.Value, step, flight.TargetPos))
                world.Commands().Add(splash, CheckWaterDamage{flight.Atk});
        });
}

void Scald(World& world)
{
    world.Query<const CheckWaterDamage, const PositionData>().ForEachParallel(
        [&](Entity splash, const CheckWaterDamage& water, const PositionData& position) {
            // Removing the splash along with the hit is what makes it count only once.
            world.Commands().Destroy(splash);
            RingSearch::ForEachEntry(position.Value, 0, [&](const QuadrantData& entry) {
                const bool isVictim = entry.IsUnit() && entry.TeamId != Constant::PlayerZombieTeamId;
                if (isVictim)
                    world.Commands().Append(
                        entry.Entity,
                        DamageEvent{.Attacker = splash, .AttackerPos = position.Value, .Damage = water.Atk});
                // Returning false ends the search, so a splash scalds one unit at most and passes
                // over zombies on the player's team.
                return !isVictim;
            });
        });
}

} // namespace

BoilingWaterSystem::BoilingWaterSystem()
{
    UpdateWhen<BoilingWaterData>();
    // Splashes still in the air keep the system running after the last boiler is gone.
    UpdateWhen<WaterMove>();
}

void BoilingWaterSystem::Act(World& world, float deltaTime)
{
    BrewAndThrow(world, deltaTime);
    FlySplashes(world, deltaTime);
    Scald(world);
}

} // namespace Gloamrun
