/*
 * Finds the best enemy in one quadrant, by weight and distance or by distance alone. Callers pass
 * the same `found` from quadrant to quadrant, so it gathers the best over a whole area. A team's
 * enemies come either from its own hostile map or from the map of all units; the overloads of
 * `RecordOf`, `IsEnemy` and `DistanceTo` let one search serve both kinds of entry.
 */
#include "battle/ai/TargetSearch.h"

#include "battle/combat/BuffStates.h"
#include "battle/core/GameUtility.h"
#include "battle/core/MapSystem.h"
#include "battle/core/QuadrantSystem.h"
#include "engine/entities/World.h"

namespace Gloamrun::TargetSearch {
namespace {

const QuadrantData& RecordOf(const QuadrantData& entry)
{
    return entry;
}

// `Record` is an index into the quadrant map's entries, so it holds only for the map it was made
// from.
const QuadrantData& RecordOf(const HostileEntry& entry)
{
    return QuadrantSystem::QuadrantNativeMultiHashMap.Entries()[entry.Record];
}

// A hostile map holds only enemies.
bool IsEnemy(const HostileEntry&, int)
{
    return true;
}

// The map of all units mixes teams, so here the test is needed.
bool IsEnemy(const QuadrantData& entry, int teamId)
{
    return GameUtility::IsAgainst(teamId, entry.TeamId);
}

// As `QuadrantData::Distance`.
float DistanceTo(const HostileEntry& entry, Vec2 point)
{
    // A box needs the full record; a round target is measured from the entry itself.
    if (entry.IsBox)
        return RecordOf(entry).DistanceToBox(point);
    return std::sqrt(DistanceSquared(entry.Pos, point)) - entry.Radius;
}

float DistanceTo(const QuadrantData& entry, Vec2 point)
{
    return entry.Distance(point);
}

// The costly test comes last, and only for an entry that would win.
template <class Test>
void FindNearest(const Hostiles& hostiles, int quadrantKey, Vec2 selfPos, FindTargetDataStruct& found,
                 const Test& qualifies)
{
    hostiles.ForEachIn(quadrantKey, [&](const auto& entry) {
        const float distanceSquared = DistanceSquared(selfPos, entry.Pos);
        // `ClosetDistance` is squared here but plain in a weighted search, so one `found` must not
        // pass through both kinds.
        const bool isNearer = !found.Closer || distanceSquared < found.ClosetDistance;
        if (isNearer && IsEnemy(entry, hostiles.TeamId()) && qualifies(RecordOf(entry)))
            found = {&RecordOf(entry), distanceSquared, found.AtkScore};
    });
}

} // namespace

Hostiles::Hostiles(int teamId) : m_Map(QuadrantSystem::QuadrantsHostileTo(teamId)), m_TeamId(teamId) {}

std::span<const QuadrantData> Hostiles::AllAt(int quadrantKey)
{
    return QuadrantSystem::QuadrantNativeMultiHashMap.At(quadrantKey);
}

// At 0.5 the score is 200. At 2 it is 6 times the weight, at 5 twice the weight. From 6 on the
// factor stays at 1, so among distant targets the weight alone decides.
float GetTargetFinalScore(float distance, float weight)
{
    constexpr double ArmsLength = 0.6;
    constexpr float CloseRange = 3;
    if (distance <= ArmsLength)
        return 100 / distance;
    return weight * std::max(1.0f, distance <= CloseRange ? (4 - distance) * 3 : 7 - distance);
}

void FindTargetForWeight(const Hostiles& hostiles, int quadrantKey, Vec2 selfPos, FindTargetDataStruct& found)
{
    hostiles.ForEachIn(quadrantKey, [&](const auto& entry) {
        const float distance = DistanceTo(entry, selfPos);
        const float score = GetTargetFinalScore(distance, entry.AtkWeight);
        // The test for an empty result lets a first enemy in even when its score is 0, as with a
        // weight of 0.
        if ((!found.Closer || score > found.AtkScore) && IsEnemy(entry, hostiles.TeamId()))
            found = {&RecordOf(entry), distance, score};
    });
}

void FindTarget(const Hostiles& hostiles, int quadrantKey, Vec2 selfPos, FindTargetDataStruct& found)
{
    FindNearest(hostiles, quadrantKey, selfPos, found, [](const QuadrantData&) { return true; });
}

void FindVisibleTarget(const World& world, const Hostiles& hostiles, int quadrantKey, Vec2 selfPos,
                       FindTargetDataStruct& found)
{
    FindNearest(hostiles, quadrantKey, selfPos, found, [&](const QuadrantData& entry) {
        // Stealth is looked up before the line of sight through the wall grid is tested.
        return !world.Has<ZombieStealth>(entry.Entity) &&
               QuadrantSystem::CanSeeSomeOne(MapSystem::WallGrid, selfPos, entry.Pos);
    });
}

} // namespace Gloamrun::TargetSearch
