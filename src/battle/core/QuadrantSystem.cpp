/*
 * Sorts living units, doors and goal targets by where they stand into maps that searches look up
 * by cell key. An update first settles which human is in which building and hands out attack
 * weights, then collects records into parallel arrays, and last sorts and copies them into the
 * maps. The maps and the building list are static, so lookups need no instance of the system.
 * InitMapSetting has to run once the level's path-finding grid and buildings exist, since the
 * walkability grid and the building lookups are filled from them.
 */
#include "battle/core/QuadrantSystem.h"

#include "battle/core/DeathComponents.h"
#include "battle/core/GameUtility.h"
#include "battle/core/MapSystem.h"
#include "battle/core/TargetComponents.h"
#include "engine/entities/Jobs.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"

#include <algorithm>
#include <array>

namespace Gloamrun {
namespace {

constexpr float DoorWeight = 1;
constexpr float UnitWeight = 2;
constexpr float GoalTargetWeight = 3;

// Team ids index the arrays below directly, so Human2TeamId has to stay the highest id. A record
// with a higher one would still enter the cell and quadrant maps, but its team would get no
// hostile map.
constexpr int TeamCount = Constant::Human2TeamId + 1;
// Fewer records are sorted sooner than other threads wake.
constexpr size_t RecordsWorthThreads = 500;
constexpr int RecordsPerCopyBatch = 256;

std::array<CellMap<HostileEntry>, TeamCount> quadrantsHostileToTeam;
// The team jobs write their elements at the same time. These are separate objects, which the
// packed bits of a vector<bool> would not be.
std::array<bool, TeamCount> isTeamPresent;
// By the slot of the building's entity.
CellMap<Entity> enemyInBuilding;

// Returns the first match in list order, or null outside every building. The pointer goes into
// BuildingInfos, so it must not be kept past a ResetMapBuilding, which refills the vector.
const QuadrantSystem::BuildingInfo* FindBuildingAt(Vec3 position)
{
    for (const QuadrantSystem::BuildingInfo& building : QuadrantSystem::BuildingInfos) {
        if (building.BuildingData.IsInBuilding(position))
            return &building;
    }
    return nullptr;
}

} // namespace

QuadrantSystem::~QuadrantSystem()
{
    QuadrantNativeMultiHashMap = {};
    EntityNativeMultiHashMap = {};
    ORCAAgentNativeMultiHashMap = {};
    BuildingInfos.clear();
    IsWalkableNativeHashMap.Dispose();
    quadrantsHostileToTeam = {};
    isTeamPresent = {};
    enemyInBuilding = {};
}

// The buildings and the walkable cells stay for the next level, which replaces them as it starts.
void QuadrantSystem::ReleaseMemory()
{
    QuadrantNativeMultiHashMap = {};
    EntityNativeMultiHashMap = {};
    ORCAAgentNativeMultiHashMap = {};
    quadrantsHostileToTeam = {};
    isTeamPresent = {};
    enemyInBuilding = {};
    m_Records = {};
    m_Cells = {};
    m_Quadrants = {};
    m_TeamIds = {};
    m_Neighbors = {};
}

const CellMap<HostileEntry>* QuadrantSystem::QuadrantsHostileTo(int teamId)
{
    // The range test comes first to keep the index inside both arrays. The flag hides old content,
    // since SortHostileMap leaves an absent team's map as an earlier frame filled it.
    const bool hasOwnMap = teamId >= 0 && teamId < TeamCount && isTeamPresent[teamId];
    return hasOwnMap ? &quadrantsHostileToTeam[teamId] : nullptr;
}

std::span<const Entity> QuadrantSystem::EnemyInBuilding(Entity building)
{
    return enemyInBuilding.At(static_cast<int>(building.Index));
}

bool QuadrantSystem::IsBuildingCanDeployUnit(Vec3 position)
{
    const BuildingInfo* building = FindBuildingAt(position);
    // A position outside every building passes. Inside one, the answer dates from the last
    // FindHumansInBuildings, so a human who walked in since does not count yet.
    return !building || EnemyInBuilding(building->Entity).empty();
}

bool QuadrantSystem::CanSeeSomeOne(const Grid<GridNode>& wallGrid, Vec2 from, Vec2 to)
{
    constexpr float StepLength = 0.5f;
    constexpr float LeastAxisShare = 0.001f;

    const Vec2 direction = GameUtility::DirectionOf(to - from);
    // Without a direction the walk would still test the viewer's own cell; here the answer is true
    // whatever that cell is.
    if (direction == Vec2{})
        return true;

    Vec2 point = from;
    // An axis is passed once the point is on the other side of the target's coordinate than the
    // viewer was, whichever way the walk goes. An axis with almost no share of the direction
    // counts as passed at once, as the walk might take very long to cross there.
    const auto hasPassed = [&](int axis) {
        return std::abs(direction[axis]) < LeastAxisShare || (point[axis] >= to[axis]) != (from[axis] >= to[axis]);
    };
    // From (0.2, 0.2) to (1.1, 0.2) the walk tests x = 0.2 and 0.7, then is past the target at 1.2
    // and returns without testing that point.
    while (wallGrid.GetGridObjectAt(point).IsWalkable) {
        point += direction * StepLength;
        if (hasPassed(0) && hasPassed(1))
            return true;
    }
    return false;
}

void QuadrantSystem::InitMapSetting()
{
    const Grid<GridNode>& grid = MapSystem::PathFindingGrid;
    // Reads the static grid, which must already hold the new level. Cells become Walkable or
    // Blocked here, never OffMap.
    const auto walkabilityOf = [](const auto&, int x, int y) {
        return MapSystem::PathFindingGrid.GetGridObject(x, y).IsWalkable ? Walkability::Walkable : Walkability::Blocked;
    };
    IsWalkableNativeHashMap = {grid.Width, grid.Height, grid.CellSize, grid.OriginalPos, walkabilityOf};
    ResetMapBuilding();
}

void QuadrantSystem::ResetMapBuilding()
{
    // The list holds copies, so a later change to a BuildingData component shows in lookups after
    // the next call.
    BuildingInfos.clear();
    m_World.Query<const BuildingData>().ForEach([](Entity building, const BuildingData& data) {
        BuildingInfos.push_back({building, data});
    });
}

void QuadrantSystem::UnlockGrid(int x, int y)
{
    GridNode node = MapSystem::PathFindingGrid.GetGridObject(x, y);
    if (node.IsWalkable)
        return;
    node.IsWalkable = true;
    MapSystem::PathFindingGrid.SetGridObject(x, y, node);
    // This grid is a copy made by InitMapSetting, so opening the path-finding node alone would
    // leave the cell blocked here.
    IsWalkableNativeHashMap.SetGridObject(x, y, Walkability::Walkable);
}

void QuadrantSystem::Update(World&)
{
    FindHumansInBuildings();
    // Weights precede the collecting, so that a unit which has just become a target is recorded
    // with its raised weight. Units precede doors, because CollectUnits cuts the arrays to the
    // unit count and the doors are appended after that.
    AssignAttackWeights();
    CollectUnits();
    CollectDoorsAndTargets();
    FillMaps();
}

void QuadrantSystem::FindHumansInBuildings()
{
    auto humans = m_World.Query<BelongBuilding, const PositionData, const TeamId>().All<HumanData>().None<Dead>();
    humans.ForEachParallel([](BelongBuilding& belong, const PositionData& position, const TeamId&) {
        // Leaving a building clears the entity but keeps the old BuildingData, so check Building
        // before reading the data.
        if (const BuildingInfo* building = FindBuildingAt(position.Value))
            belong = {building->Entity, building->BuildingData};
        else
            belong.Building = {};
    });

    // Not parallel, since the humans are added to one shared map.
    humans.ForEach([](Entity human, const BelongBuilding& belong, const PositionData&, const TeamId& team) {
        if (belong.Building && GameUtility::IsAgainst(team.Value, Constant::PlayerZombieTeamId))
            enemyInBuilding.Add(static_cast<int>(belong.Building.Index), human);
    });
    enemyInBuilding.Build();
}

// Only weighted entities are indexed, so a new one shows in the maps from its second frame on.
void QuadrantSystem::AssignAttackWeights()
{
    const auto give = [this](float weight) {
        return [this, weight](Entity entity) { m_World.Commands().Add(entity, AttackWeight{weight}); };
    };
    m_World.Query<>().All<DoorData>().None<AttackWeight, Target, GoalTarget>().ForEach(give(DoorWeight));
    m_World.Query<>().All<UnitData>().None<AttackWeight, Target, GoalTarget>().ForEach(give(UnitWeight));
    // The two queries above leave targets out, so a new unit that is also a target gets one
    // weight, 3, and not 2 as well.
    m_World.Query<>().Any<Target, GoalTarget>().None<AttackWeight>().ForEach(give(GoalTargetWeight));
    // Catches entities weighted before they became targets, such as a unit going from 2 to 3. It
    // writes in place and so takes effect in this update.
    m_World.Query<AttackWeight>().Any<Target, GoalTarget>().ForEach(
        [](AttackWeight& weight) { weight.Weight = GoalTargetWeight; });
}

void QuadrantSystem::CollectUnits()
{
    auto units = m_World
                     .Query<const UnitData, const PositionData, const ORCAAgent, const TeamId, const AttackWeight,
                            const BoundsData>()
                     .All<RotationData>()
                     .None<Dead>();
    // Sizing first lets the parallel loop write by row index without locks. It also drops the
    // previous doors and targets: with 45 old records and 40 units, the last 5 go and the rest are
    // overwritten.
    m_Records.resize(units.Count());
    m_Cells.resize(m_Records.size());
    m_Quadrants.resize(m_Records.size());
    m_TeamIds.resize(m_Records.size());
    m_Neighbors.resize(m_Records.size());
    units.ForEachParallel([this](QueryRow row, const UnitData& unit, const PositionData& position,
                                 const ORCAAgent& agent, const TeamId& team, const AttackWeight& weight,
                                 const BoundsData& bounds) {
        const Vec3 at = position.Value;
        m_Records[row.Index] = {row.Entity, at, unit.UnitType, team.Value, true, weight.Weight, bounds};
        // A unit at (12.4, 7.9) gets cell key 12 + 7 * 1000 = 7012 and quadrant key 2 + 1 * 1000 =
        // 1002.
        m_Cells[row.Index] = GetStandardPosHashMapKey(at);
        m_Quadrants[row.Index] = GetQuadrantPosHashMapKey(at);
        m_TeamIds[row.Index] = team.Value;
        m_Neighbors[row.Index] = {row.Entity, agent.teamId, agent.position_, agent.velocity_, agent.radius_};
    });
}

void QuadrantSystem::CollectDoorsAndTargets()
{
    const auto collect = [this](Entity entity, const WorldTransform& transform, const TeamId& team,
                                const AttackWeight& weight, const BoundsData& bounds) {
        const DoorData* door = m_World.Find<DoorData>(entity);
        const Vec3 at = transform.Position();
        // A door is filed under the cell of its transform, but its record carries the attack
        // point, so distances are measured to where attackers stand.
        const Vec3 attackPoint = door ? door->AttackWorldPos : at;
        m_Records.push_back({entity, attackPoint, UnitType::Other, team.Value, false, weight.Weight, bounds});
        m_Cells.push_back(GetStandardPosHashMapKey(at));
        m_Quadrants.push_back(GetQuadrantPosHashMapKey(at));
        m_TeamIds.push_back(team.Value);
    };
    const auto fixtures = [this] {
        return m_World.Query<const WorldTransform, const TeamId, const AttackWeight, const BoundsData>()
            .All<RotationData>()
            .None<DestroyTag>();
    };
    fixtures().All<DoorData>().ForEach(collect);
    // Leaving out units and doors keeps a target that is one of them from being recorded twice.
    fixtures().Any<Target, GoalTarget>().None<UnitData, DoorData>().ForEach(collect);
}

// Each map sorts its keys in a job of its own; then all copy their entries in batches. A hostile map's entry points at
// its record in the quadrant map, so it can only be made once that map has sorted.
void QuadrantSystem::FillMaps()
{
    enum Job { ByCell, ByQuadrant, FirstTeam, JobCount = FirstTeam + TeamCount };

    const auto cellOf = [this](size_t index) { return m_Cells[index]; };
    const auto quadrantOf = [this](size_t index) { return m_Quadrants[index]; };
    const auto recordOf = [this](size_t index) -> const QuadrantData& { return m_Records[index]; };
    const bool isSmall = m_Records.size() < RecordsWorthThreads;
    Jobs::For(JobCount, isSmall ? JobCount : 1, [&](int job) {
        if (job == ByCell) {
            // One job does both cell maps, because the second builds on the finished sort of the
            // first.
            EntityNativeMultiHashMap.SortFrom(m_Records.size(), cellOf);
            // The units come first among the records.
            ORCAAgentNativeMultiHashMap.SortAfter(EntityNativeMultiHashMap, m_Neighbors.size(), cellOf);
        } else if (job == ByQuadrant) {
            QuadrantNativeMultiHashMap.SortFrom(m_Records.size(), quadrantOf);
        } else {
            SortHostileMap(job - FirstTeam);
        }
    });

    const auto neighborOf = [this](size_t index) -> const ORCANeighbor& { return m_Neighbors[index]; };
    const auto hostileOf = [this](size_t index) {
        const QuadrantData& record = m_Records[index];
        return HostileEntry{Vec2(record.Pos), record.BoundsData.Radius, record.AtkWeight,
                            QuadrantNativeMultiHashMap.Places()[index],
                            record.BoundsData.BoundsType != BoundsType::Circle};
    };
    const int count = static_cast<int>(m_Records.size());
    // With 600 records the batches are 0 to 256, 256 to 512 and 512 to 600; with 499 one batch
    // takes them all.
    Jobs::ForBatches(count, isSmall ? count : RecordsPerCopyBatch, [&](int begin, int end) {
        EntityNativeMultiHashMap.PlaceFrom(begin, end, recordOf);
        QuadrantNativeMultiHashMap.PlaceFrom(begin, end, recordOf);
        // Doors and targets come after the units and have no agent: the map stops short of them.
        ORCAAgentNativeMultiHashMap.PlaceFrom(begin, end, neighborOf);
        for (int teamId = 0; teamId < TeamCount; ++teamId) {
            // An absent team's map was not sorted this frame, so its places do not fit the current
            // records.
            if (isTeamPresent[teamId])
                quadrantsHostileToTeam[teamId].PlaceFrom(begin, end, hostileOf);
        }
    });
}

void QuadrantSystem::SortHostileMap(int teamId) const
{
    isTeamPresent[teamId] = std::ranges::find(m_TeamIds, teamId) != m_TeamIds.end();
    if (!isTeamPresent[teamId])
        return;
    // No key leaves a record out of this map. Indices still count over all records, so FillMaps
    // can use the same ranges for every map.
    const auto quadrantIfHostile = [&](size_t index) {
        return GameUtility::IsAgainst(teamId, m_TeamIds[index]) ? std::optional(m_Quadrants[index]) : std::nullopt;
    };
    quadrantsHostileToTeam[teamId].SortFrom(m_Records.size(), quadrantIfHostile);
}

} // namespace Gloamrun
