#include "battle/core/QuadrantSystem.h"

#include "battle/core/DeathComponents.h"
#include "battle/core/GameUtility.h"
#include "battle/core/MapSystem.h"
#include "battle/core/TargetComponents.h"
#include "engine/entities/Jobs.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"

#include <array>

namespace Gloamrun {
namespace {

constexpr float DoorWeight = 1;
constexpr float UnitWeight = 2;
constexpr float GoalTargetWeight = 3;

constexpr int TeamCount = Constant::Human2TeamId + 1;
// Fewer records are sorted sooner than other threads wake.
constexpr size_t RecordsWorthThreads = 500;

std::array<CellMap<QuadrantData>, TeamCount> quadrantsHostileToTeam;
// By the slot of the building's entity.
CellMap<Entity> enemyInBuilding;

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
    enemyInBuilding = {};
}

const CellMap<QuadrantData>& QuadrantSystem::QuadrantsHostileTo(int teamId)
{
    return teamId >= 0 && teamId < TeamCount ? quadrantsHostileToTeam[teamId] : QuadrantNativeMultiHashMap;
}

std::span<const Entity> QuadrantSystem::EnemyInBuilding(Entity building)
{
    return enemyInBuilding.At(static_cast<int>(building.Index));
}

bool QuadrantSystem::IsBuildingCanDeployUnit(Vec3 position)
{
    const BuildingInfo* building = FindBuildingAt(position);
    return !building || EnemyInBuilding(building->Entity).empty();
}

bool QuadrantSystem::CanSeeSomeOne(const Grid<GridNode>& wallGrid, Vec2 from, Vec2 to)
{
    constexpr float StepLength = 0.5f;
    constexpr float LeastAxisShare = 0.001f;

    const Vec2 direction = GameUtility::DirectionOf(to - from);
    if (direction == Vec2{})
        return true;

    Vec2 point = from;
    const auto hasPassed = [&](int axis) {
        return std::abs(direction[axis]) < LeastAxisShare || (point[axis] >= to[axis]) != (from[axis] >= to[axis]);
    };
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
    const auto walkabilityOf = [](const auto&, int x, int y) {
        return MapSystem::PathFindingGrid.GetGridObject(x, y).IsWalkable ? Walkability::Walkable : Walkability::Blocked;
    };
    IsWalkableNativeHashMap = {grid.Width, grid.Height, grid.CellSize, grid.OriginalPos, walkabilityOf};
    ResetMapBuilding();
}

void QuadrantSystem::ResetMapBuilding()
{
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
    IsWalkableNativeHashMap.SetGridObject(x, y, Walkability::Walkable);
}

void QuadrantSystem::Update(World&)
{
    FindHumansInBuildings();
    AssignAttackWeights();
    CollectUnits();
    CollectDoorsAndTargets();
    FillMaps();
}

void QuadrantSystem::FindHumansInBuildings()
{
    auto humans = m_World.Query<BelongBuilding, const PositionData, const TeamId>().All<HumanData>().None<Dead>();
    humans.ForEachParallel([](BelongBuilding& belong, const PositionData& position, const TeamId&) {
        if (const BuildingInfo* building = FindBuildingAt(position.Value))
            belong = {building->Entity, building->BuildingData};
        else
            belong.Building = {};
    });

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
    m_World.Query<>().Any<Target, GoalTarget>().None<AttackWeight>().ForEach(give(GoalTargetWeight));
    m_World.Query<AttackWeight>().Any<Target, GoalTarget>().ForEach(
        [](AttackWeight& weight) { weight.Weight = GoalTargetWeight; });
}

void QuadrantSystem::CollectUnits()
{
    auto units = m_World
                     .Query<const UnitData, const PositionData, const ORCAAgent, const TeamId, const AttackWeight,
                            const BoundsData, const RotationData>()
                     .None<Dead>();
    m_Records.resize(units.Count());
    m_Agents.resize(m_Records.size());
    units.ForEachParallel([this](QueryRow row, const UnitData& unit, const PositionData& position,
                                 const ORCAAgent& agent, const TeamId& team, const AttackWeight& weight,
                                 const BoundsData& bounds, const RotationData& rotation) {
        m_Records[row.Index] = {
            GetQuadrantPosHashMapKey(position.Value),
            GetStandardPosHashMapKey(position.Value),
            {row.Entity, position.Value, unit.UnitType, team.Value, true, weight.Weight, bounds, rotation.Value},
        };
        m_Agents[row.Index] = agent;
    });
}

void QuadrantSystem::CollectDoorsAndTargets()
{
    const auto collect = [this](Entity entity, const WorldTransform& transform, const TeamId& team,
                                const AttackWeight& weight, const BoundsData& bounds, const RotationData& rotation) {
        const DoorData* door = m_World.Find<DoorData>(entity);
        const Vec3 attackPoint = door ? door->AttackWorldPos : transform.Position();
        m_Records.push_back({
            GetQuadrantPosHashMapKey(transform.Position()),
            GetStandardPosHashMapKey(transform.Position()),
            {entity, attackPoint, UnitType::Other, team.Value, false, weight.Weight, bounds, rotation.Value},
        });
    };
    const auto fixtures = [this] {
        return m_World
            .Query<const WorldTransform, const TeamId, const AttackWeight, const BoundsData, const RotationData>()
            .None<DestroyTag>();
    };
    fixtures().All<DoorData>().ForEach(collect);
    fixtures().Any<Target, GoalTarget>().None<UnitData, DoorData>().ForEach(collect);
}

// Each map is one job.
void QuadrantSystem::FillMaps()
{
    enum Job { ByCell, ByQuadrant, Agents, FirstTeam, JobCount = FirstTeam + TeamCount };

    Jobs::For(JobCount, m_Records.size() < RecordsWorthThreads ? JobCount : 1, [this](int job) {
        if (job == ByCell) {
            for (const Record& record : m_Records)
                EntityNativeMultiHashMap.Add(record.CellKey, record.Data);
            EntityNativeMultiHashMap.Build();
        } else if (job == ByQuadrant) {
            for (const Record& record : m_Records)
                QuadrantNativeMultiHashMap.Add(record.QuadrantKey, record.Data);
            QuadrantNativeMultiHashMap.Build();
        } else if (job == Agents) {
            for (size_t unit = 0; unit < m_Agents.size(); ++unit)
                ORCAAgentNativeMultiHashMap.Add(m_Records[unit].CellKey, {m_Records[unit].Data.Entity, m_Agents[unit]});
            ORCAAgentNativeMultiHashMap.Build();
        } else {
            const int team = job - FirstTeam;
            for (const Record& record : m_Records) {
                if (GameUtility::IsAgainst(team, record.Data.TeamId))
                    quadrantsHostileToTeam[team].Add(record.QuadrantKey, record.Data);
            }
            quadrantsHostileToTeam[team].Build();
        }
    });
}

} // namespace Gloamrun
