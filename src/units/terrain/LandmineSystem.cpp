/*
 * Tests every mine against the entities within its radius and queues the same damage for each
 * valid victim. A mine that has hurt something is destroyed and replaced by a random explosion.
 * One that finds nobody, or just its creator and entities with `MinePrevention`, stays for the
 * next frame.
 */
#include "units/terrain/LandmineSystem.h"

#include "units/frame/Targeting.h"
#include "units/terrain/Landmine.h"

#include <array>

namespace Gloamrun {
namespace {

using namespace Abilities;

constexpr std::array Explosions{Particle::Boming1, Particle::Boming2, Particle::Boming3};

} // namespace

LandmineSystem::LandmineSystem()
{
    UpdateWhen<Landmine>();
}

void LandmineSystem::Act(World& world, float)
{
    world.Query<const Landmine, const AttackData, const PositionData>().ForEachParallel(
        [&](QueryRow row, const Landmine& mine, const AttackData& attack, const PositionData& position) {
            const DamageEvent blast{
                .Attacker = row, .AttackerPos = position.Value, .Damage = static_cast<float>(attack.Atk())};
            // The mine is destroyed after the search and not at the first hit, so that all who
            // stand in the radius are hurt by the same blast.
            bool hasHit = false;
            RingSearch::ForEachWithin(position.Value, mine.Radius, [&](const QuadrantData& entry) {
                if (entry.Entity == mine.Creator || world.Has<MinePrevention>(entry.Entity) ||
                    !world.Has<Buffer<DamageEvent>>(entry.Entity))
                    return;
                world.Commands().Append(entry.Entity, blast);
                hasHit = true;
            });
            if (!hasHit)
                return;
            world.Commands().Destroy(row);
            ShowParticle(
                world, {.Id = Explosions[RandomFor(row.Index).NextInt(Explosions.size())], .Position = position.Value});
        });
}

} // namespace Gloamrun
