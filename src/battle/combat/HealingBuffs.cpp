/*
 * Heals the bearers of two auras according to who stands or lies around them. `HealBearers` does
 * the healing for both, and each system supplies the function that counts sources. Zombies are
 * counted through the quadrant hash, bodies through a map that is filled from the dead before any
 * bearer is healed.
 */
#include "battle/combat/BuffSystems.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/RingSearch.h"
#include "engine/entities/Transforms.h"

namespace Gloamrun {
namespace {

// Both auras reach over 9 by 9 cells.
constexpr int AuraRings = 4;
// Each bearer looks through 81 cells, so even a small batch is worth a thread.
constexpr int AuraBatch = 16;

// Heals each bearer of the aura by a share of its full health for each source that `countSources(position, teamId)`
// finds, beyond its full health too. Each source adds its own share, one after another.
template <class Aura, class Function>
void HealBearers(World& world, const Function& countSources)
{
    const float deltaTime = TimeSystem::DeltaTime();
    world.Query<HPData, const Aura, const TeamId, const PositionData>().template None<BuffCreator>().ForEachParallel(
        [&](HPData& health, const Aura& aura, const TeamId& team, const PositionData& position) {
            // With a ratio of 0.02, a frame of 0.5 and full health of 100 the share is 1, so three
            // sources add 3.
            const float share = aura.Ratio * deltaTime * health.Hp.OriginalValue;
            for (auto sources = countSources(position.Value, team.Value); sources > 0; --sources)
                health.Hp.CurrentValue += share;
        },
        AuraBatch);
}

// Bodies and bearers must both get their keys here, or the steps to neighbouring cells would not
// lead to the bodies.
int KeyOfPathCell(Vec2 position)
{
    const Int2 cell = MapSystem::PathFindingGrid.GetXY(position);
    return QuadrantSystem::GetNeighborStandardHashMapKey(0, cell.x, cell.y);
}

} // namespace

void AbsorbZombieBuffSystem::UpdateBuff(World& world)
{
    HealBearers<AbsorbZombie>(world, [](Vec2 position, int teamId) {
        int zombies = 0;
        RingSearch::ForEachEntry(position, AuraRings, [&](const QuadrantData& entry) {
            // Nothing leaves out the bearer, so a zombie found in the hash counts itself.
            zombies += entry.IsUnit() && entry.TeamId == teamId && entry.UnitType == UnitType::Zombie;
        });
        return zombies;
    });
}

void AbsorbDeadBodyBuffSystem::UpdateBuff(World& world)
{
    if (world.Query<const AbsorbDeadBody>().None<BuffCreator>().IsEmpty())
        return;

    // Runs on one thread, as all bodies go into one shared map; the parallel healing only reads it
    // after `Build`.
    world.Query<const TeamId, const PositionData>().All<Dead>().ForEach(
        [this](const TeamId& team, const PositionData& position) {
            m_TeamsOfBodies.Add(KeyOfPathCell(position.Value), team.Value);
        });
    m_TeamsOfBodies.Build();

    HealBearers<AbsorbDeadBody>(world, [this](Vec2 position, int teamId) {
        const int centerKey = KeyOfPathCell(position);
        ptrdiff_t bodies = 0;
        for (int dx = -AuraRings; dx <= AuraRings; ++dx) {
            for (int dy = -AuraRings; dy <= AuraRings; ++dy) {
                const int key = QuadrantSystem::GetNeighborStandardHashMapKey(centerKey, dx, dy);
                // Each body has its own entry, so two of the same team in one cell count twice.
                bodies += std::ranges::count(m_TeamsOfBodies.At(key), teamId);
            }
        }
        return bodies;
    });
}

} // namespace Gloamrun
