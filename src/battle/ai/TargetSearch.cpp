#include "battle/ai/TargetSearch.h"

#include "battle/combat/BuffStates.h"
#include "battle/core/GameUtility.h"
#include "battle/core/MapSystem.h"
#include "battle/core/QuadrantSystem.h"
#include "engine/entities/World.h"

namespace Gloamrun::TargetSearch {
namespace {

// The costly test comes last, and only for an entry that would win.
template <class Test>
void FindNearest(const CellMap<QuadrantData>& hostiles, int quadrantKey, Vec2 selfPos, int teamId,
                 FindTargetDataStruct& found, const Test& qualifies)
{
    for (const QuadrantData& entry : hostiles.At(quadrantKey)) {
        const float distanceSquared = DistanceSquared(selfPos, entry.Pos);
        const bool isNearer = !found.CloserEntity || distanceSquared < found.ClosetDistance;
        if (isNearer && GameUtility::IsAgainst(teamId, entry.TeamId) && qualifies(entry))
            found = {entry.Entity, distanceSquared, entry.Pos, entry.UpdatePos, found.AtkScore};
    }
}

} // namespace

float GetTargetFinalScore(float distance, float weight)
{
    constexpr double ArmsLength = 0.6;
    constexpr float CloseRange = 3;
    if (distance <= ArmsLength)
        return 100 / distance;
    return weight * std::max(1.0f, distance <= CloseRange ? (4 - distance) * 3 : 7 - distance);
}

void FindTargetForWeight(const CellMap<QuadrantData>& hostiles, int quadrantKey, Vec2 selfPos, int teamId,
                         FindTargetDataStruct& found)
{
    for (const QuadrantData& entry : hostiles.At(quadrantKey)) {
        const float distance = entry.Distance(selfPos);
        const float score = GetTargetFinalScore(distance, entry.AtkWeight);
        if ((!found.CloserEntity || score > found.AtkScore) && GameUtility::IsAgainst(teamId, entry.TeamId))
            found = {entry.Entity, distance, entry.Pos, entry.UpdatePos, score};
    }
}

void FindTarget(const CellMap<QuadrantData>& hostiles, int quadrantKey, Vec2 selfPos, int teamId,
                FindTargetDataStruct& found)
{
    FindNearest(hostiles, quadrantKey, selfPos, teamId, found, [](const QuadrantData&) { return true; });
}

void FindVisibleTarget(const World& world, const CellMap<QuadrantData>& hostiles, int quadrantKey, Vec2 selfPos,
                       int teamId, FindTargetDataStruct& found)
{
    FindNearest(hostiles, quadrantKey, selfPos, teamId, found, [&](const QuadrantData& entry) {
        return !world.Has<ZombieStealth>(entry.Entity) &&
               QuadrantSystem::CanSeeSomeOne(MapSystem::WallGrid, selfPos, entry.Pos);
    });
}

} // namespace Gloamrun::TargetSearch
