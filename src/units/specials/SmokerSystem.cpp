/*
 * Each update first has dead smokers leave their clouds, then lets the existing clouds hurt
 * whoever stands in them. `CloudOf` copies the smoker's damage, size and duration into the cloud,
 * so the poison loop reads only the cloud's own components.
 */
#include "units/specials/SmokerSystem.h"

#include "units/frame/DeathArea.h"
#include "units/specials/SmokerData.h"

namespace Gloamrun {
namespace {

using namespace Abilities;

constexpr float PoisonInterval = 1;
constexpr Vec3 CloudOffset{0, -0.5f, 0};

DeathArea<PoisonArea> CloudOf(const SmokerData& smoker)
{
    return {.Value = {.Atk = static_cast<float>(smoker.Atk)},
            .Size = {smoker.Scale, 2 * smoker.Scale},
            .Seconds = smoker.Time,
            .Picture = {.Id = Particle::Smoker_dying, .Position = CloudOffset, .Scale = Vec3(smoker.Scale)}};
}

} // namespace

SmokerSystem::SmokerSystem()
{
    UpdateWhen<SmokerData, Dead>();
    // Clouds outlast their smokers, so they need a condition of their own.
    UpdateWhen<PoisonArea>();
}

void SmokerSystem::Act(World& world, float deltaTime)
{
    LeaveDeathAreas<SmokerData>(world, CloudOf);

    world.Query<PoisonArea, const Buffer<ResultEntityBuffer>, const TeamId>().ForEachParallel(
        [&](Entity cloud, PoisonArea& poison, const Buffer<ResultEntityBuffer>& inside, const TeamId& team) {
            // A new timer is 0, so the first visit already hurts. The update that runs the timer
            // out still returns: in steps of 0.25 seconds, four updates count down and the fifth
            // hurts.
            if (poison.NextAtkTime > 0) {
                poison.NextAtkTime -= deltaTime;
                return;
            }
            poison.NextAtkTime = PoisonInterval;
            ForEachEnemyInside(world, inside, team, [&](Entity enemy) {
                world.Commands().Append(enemy, DamageEvent{.Attacker = cloud, .Damage = poison.Atk});
            });
        });
}

} // namespace Gloamrun
