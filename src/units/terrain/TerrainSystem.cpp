/*
 * Applies the effects of oil and fire patches to their occupants, and lets fire spread to oil.
 * Both systems refill their own lookup first, since the occupants are found through it. Fire also
 * reads the oil system's lookup to find what it can light.
 */
#include "units/terrain/TerrainSystem.h"

#include "units/frame/Abilities.h"
#include "units/frame/Geometry.h"

namespace Gloamrun {
namespace {

using namespace Abilities;

constexpr float BurnInterval = 1;
constexpr float FlameInterval = 2;
constexpr Vec3 FlameOffset{0, 0, 4};

void LightOil(World& world)
{
    const auto& oils = world.System<OilTerrainSystem>().TerrainDataNativeMultiHashMap;
    // Burning oil has both components and is left out here, so it lights no other oil until its
    // own has burnt away.
    world.Query<const FireTerrain, const TerrainData, const PositionData>().None<OilTerrain>().ForEachParallel(
        [&](const FireTerrain& fire, const TerrainData& patch, const PositionData& position) {
            for (const OilTerrainData& oil : oils.At(QuadrantSystem::GetStandardPosHashMapKey(position.Value))) {
                // Two patches touch when their circles overlap. Radii of 1 and 0.5 reach each
                // other at 1.2 between centres, but not at 1.5.
                if (PlanarDistance(position.Value, oil.Position) < patch.Radius + oil.Radius)
                    world.Commands().Add(oil.Entity, fire);
            }
        });
}

void BurnOil(World& world, float deltaTime)
{
    world.Query<OilTerrain>().All<FireTerrain>().ForEachParallel([&](Entity patch, OilTerrain& oil) {
        oil.OilVolume -= deltaTime;
        // `FireTerrain` stays on the patch, which is how burnt-out oil becomes a plain fire.
        if (oil.OilVolume <= 0)
            world.Commands().Remove<OilTerrain>(patch);

        // A fresh patch starts at 0, so its first flame shows in its first burning frame.
        oil.NextFireTime -= deltaTime;
        if (oil.NextFireTime <= 0) {
            ShowParticle(world, {.Id = Particle::FlamePath, .Position = FlameOffset, .Parent = patch});
            oil.NextFireTime = FlameInterval;
        }
    });
}

} // namespace

// A fire reads the lookup, which must not be stale when the last oil has gone.
OilTerrainSystem::OilTerrainSystem()
{
    UpdateWhen<TerrainData>();
}

void OilTerrainSystem::Act(World& world, float)
{
    RebuildLookup(world);
    ForEachOccupant([&world](const OilTerrainData& oil, Entity occupant) {
        Slow(world, occupant, oil.Entity, oil.Value.SlowDownRatio, EffectSeconds);
    });
}

FireTerrainSystem::FireTerrainSystem()
{
    UpdateWhen<TerrainData>();
}

void FireTerrainSystem::Act(World& world, float deltaTime)
{
    RebuildLookup(world);
    ForEachOccupant([&world](const FireTerrainData& fire, Entity occupant) {
        Ignite(world, occupant, fire.Entity, fire.Value.Atk, BurnInterval, EffectSeconds);
    });
    LightOil(world);
    BurnOil(world, deltaTime);
}

} // namespace Gloamrun
