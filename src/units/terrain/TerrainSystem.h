#pragma once

#include "battle/core/QuadrantSystem.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "units/frame/AbilitySystem.h"
#include "units/terrain/TerrainComponents.h"

namespace Gloamrun {

template <class Terrain>
struct CreateTerrainEvent {
    Vec3 Position{};
    float Radius = 0;
    Terrain Data{};
};

// A patch in a terrain system's lookup, as it was at the start of the frame.
template <class Terrain>
struct TerrainEntry {
    Vec3 Position{};
    Engine::Entity Entity;
    Terrain Value{};
    float Radius = 0;
};

using FireTerrainData = TerrainEntry<FireTerrain>;
using OilTerrainData = TerrainEntry<OilTerrain>;

// Keeps the patches of one kind of terrain by cell. A patch lies in the 1-unit cell of its centre and acts there
// alone, whatever its radius.
template <class Terrain>
class TerrainSystem : public AbilitySystem {
public:
    // At once, so a job defers the call.
    template <class... Extras>
    static Entity CreateTerrain(World& world, const CreateTerrainEvent<Terrain>& patch, const Extras&... extras)
    {
        return world.Create(PositionData{patch.Position}, WorldTransform::At(patch.Position), TerrainData{patch.Radius},
                            patch.Data, extras...);
    }

    CellMap<TerrainEntry<Terrain>> TerrainDataNativeMultiHashMap;

protected:
    // An effect is renewed in every frame, so this is how long it outlasts the stay.
    static constexpr float EffectSeconds = 1;

    void RebuildLookup(World& world)
    {
        world.Query<const Terrain, const TerrainData, const PositionData>().ForEach(
            [this](Entity patch, const Terrain& terrain, const TerrainData& data, const PositionData& position) {
                TerrainDataNativeMultiHashMap.Add(QuadrantSystem::GetStandardPosHashMapKey(position.Value),
                                                  {position.Value, patch, terrain, data.Radius});
            });
        TerrainDataNativeMultiHashMap.Build();
    }

    // Calls `affect(patch, entity)` for everything that stands on a patch.
    template <class Function>
    void ForEachOccupant(const Function& affect) const
    {
        for (const TerrainEntry<Terrain>& patch : TerrainDataNativeMultiHashMap.Entries()) {
            const int key = QuadrantSystem::GetStandardPosHashMapKey(patch.Position);
            for (const QuadrantData& occupant : QuadrantSystem::EntityNativeMultiHashMap.At(key))
                affect(patch, occupant.Entity);
        }
    }
};

// Oil slows whatever stands in it, burning or not.
class OilTerrainSystem final : public TerrainSystem<OilTerrain> {
public:
    OilTerrainSystem();

private:
    void Act(World& world, float deltaTime) override;
};

// Fire burns whatever stands in it and lights the oil in its cell. Oil that has burnt out goes on as a plain fire.
class FireTerrainSystem final : public TerrainSystem<FireTerrain> {
public:
    FireTerrainSystem();

private:
    void Act(World& world, float deltaTime) override;
};

} // namespace Gloamrun
