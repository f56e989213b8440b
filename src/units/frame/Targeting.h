#pragma once

#include "battle/core/RingSearch.h"
#include "units/frame/Abilities.h"

#include <vector>

namespace Gloamrun::Abilities {

// The last entry that qualifies in the first cell that has one, searching outward. Null when there is none.
template <class Predicate>
const QuadrantData* FindNearby(Vec2 center, float radius, const Predicate& qualifies)
{
    const auto cellOf = [](const QuadrantData& entry) { return QuadrantSystem::GetStandardPosHashMapKey(entry.Pos); };
    const QuadrantData* found = nullptr;
    RingSearch::ForEachWithin(center, radius, [&](const QuadrantData& entry) {
        if (found && cellOf(entry) != cellOf(*found))
            return false;
        if (qualifies(entry))
            found = &entry;
        return true;
    });
    return found;
}

// The hash holds every living unit as a unit, whether it walks or not: neutral and standing units qualify, doors and
// goal targets that are no units do not.
inline bool IsUnitInSight(Vec2 viewer, const QuadrantData& entry)
{
    return entry.IsUnit() && QuadrantSystem::CanSeeSomeOne(MapSystem::WallGrid, viewer, entry.Pos);
}

// A unit in sight that is not on the player's side, the neutral team and the second human team among them.
inline const QuadrantData* FindPrey(Entity hunter, Vec2 position, float radius)
{
    return FindNearby(position, radius, [&](const QuadrantData& entry) {
        return entry.TeamId != Constant::PlayerZombieTeamId && entry.Entity != hunter && IsUnitInSight(position, entry);
    });
}

// At every interval, offers what is within the radius to `tryHit(const QuadrantData&)`, the nearer rings first, until
// that has returned true as often as the volley has hits.
template <class Volley, class TryHit>
void FireVolleys(Volley& volley, float interval, float deltaTime, Vec2 center, float radius, const TryHit& tryHit)
{
    if (!Elapses(volley.CurrentWaitAtkTime, interval, deltaTime))
        return;
    RingSearch::ForEachWithin(center, radius, [&](const QuadrantData& entry) {
        if (volley.CurrentSurplusNumber > 0 && tryHit(entry))
            --volley.CurrentSurplusNumber;
        return volley.CurrentSurplusNumber > 0;
    });
    volley.CurrentSurplusNumber = volley.MostAtkNumber;
}

// The living units nearer than `radius` for which `qualifies(entity, teamId)` holds. It needs no spatial hash, so the
// main thread may ask at any time.
template <class Predicate>
std::vector<Entity> UnitsInRange(World& world, Vec2 center, float radius, const Predicate& qualifies)
{
    std::vector<Entity> units;
    world.Query<const TeamId, const PositionData>().All<UnitData, AttackData, HPData>().None<Dead>().ForEach(
        [&](Entity unit, const TeamId& team, const PositionData& position) {
            if (DistanceSquared(position.Value, center) < radius * radius && qualifies(unit, team.Value))
                units.push_back(unit);
        });
    return units;
}

} // namespace Gloamrun::Abilities
