#pragma once

#include "battle/core/CellMap.h"
#include "battle/core/Grid.h"
#include "battle/core/MapComponents.h"
#include "battle/core/QuadrantData.h"
#include "battle/movement/ORCAAgent.h"
#include "engine/entities/EntitySystem.h"

namespace Gloamrun {

enum class Walkability : uint8_t { OffMap, Blocked, Walkable };

// What avoidance reads of a unit's agent when another unit avoids it.
struct ORCANeighbor {
    Engine::Entity Entity;
    int TeamId = 0;
    Vec2 Position{};
    Vec2 Velocity{};
    float Radius = 0;
};

// Rebuilds the spatial hash at the start of each frame: who stands in which 5-unit quadrant, in which 1-unit cell and
// in which building. Any job may read the maps. Under one key come units, doors, then goal targets, each in query
// order.
class QuadrantSystem final : public EntitySystem {
public:
    struct BuildingInfo {
        Engine::Entity Entity;
        Gloamrun::BuildingData BuildingData{};
    };

    static constexpr int QuadrantCellSize = 5;
    static constexpr int QuadrantYMultiplier = 1000;
    static constexpr int StandardCellSize = 1;
    static constexpr int StandardYMultiplier = 1000;

    explicit QuadrantSystem(World& world) : m_World(world) {}
    ~QuadrantSystem() override;

    static int GetQuadrantPosHashMapKey(Vec2 position)
    {
        const Vec2 quadrant = position / float{QuadrantCellSize};
        return FloorToInt(quadrant.x) + FloorToInt(quadrant.y) * QuadrantYMultiplier;
    }
    static int GetNeighborQuadrantHashMapKey(int key, int dx, int dy) { return key + dx + dy * QuadrantYMultiplier; }

    static int GetStandardPosHashMapKey(Vec2 position)
    {
        const Vec2 cell = position / float{StandardCellSize};
        return FloorToInt(cell.x) + FloorToInt(cell.y) * StandardYMultiplier;
    }
    static int GetNeighborStandardHashMapKey(int key, int dx, int dy) { return key + dx + dy * StandardYMultiplier; }

    static int GetEntityCountInHashMap(const CellMap<QuadrantData>& map, int key)
    {
        return static_cast<int>(map.At(key).size());
    }

    // The quadrant map without the team's friends, so that a search in a horde does not walk over the horde. Null
    // for a team that has nobody in the hash: its searches go over the whole quadrant map and test each entry's team.
    static const CellMap<HostileEntry>* QuadrantsHostileTo(int teamId);

    // The player's enemies among the humans in the building.
    static std::span<const Entity> EnemyInBuilding(Entity building);
    static bool IsBuildingCanDeployUnit(Vec3 position);

    // Tests the cells from the viewer's own towards the target, in half-unit steps.
    static bool CanSeeSomeOne(const Grid<GridNode>& wallGrid, Vec2 from, Vec2 to);

    // Takes up the path-finding grid and the buildings of a level that starts.
    void InitMapSetting();
    void ResetMapBuilding();
    // Opens a cell of a broken door. Not for jobs.
    static void UnlockGrid(int x, int y);

    // By quadrant.
    static inline CellMap<QuadrantData> QuadrantNativeMultiHashMap;
    // By 1-unit cell.
    static inline CellMap<QuadrantData> EntityNativeMultiHashMap;
    // The units of the one above, as avoidance sees them.
    static inline LeadingCellMap<ORCANeighbor> ORCAAgentNativeMultiHashMap;
    // These two outlast their level, until the next one starts.
    static inline std::vector<BuildingInfo> BuildingInfos;
    static inline Grid<Walkability> IsWalkableNativeHashMap;

private:
    void Update(World& world) override;
    void ReleaseMemory() override;
    void FindHumansInBuildings();
    void AssignAttackWeights();
    void CollectUnits();
    void CollectDoorsAndTargets();
    void FillMaps();
    void SortHostileMap(int teamId) const;

    World& m_World;
    // All by the same index. The units come first, and only they are neighbours in avoidance.
    std::vector<QuadrantData> m_Records;
    // What decides where a record goes, an array each, since each map's sort, which reads them all, runs on a thread
    // of its own while other threads wrote them.
    std::vector<int> m_Cells;
    std::vector<int> m_Quadrants;
    std::vector<int> m_TeamIds;
    std::vector<ORCANeighbor> m_Neighbors;
};

} // namespace Gloamrun
