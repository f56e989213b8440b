#pragma once

#include "battle/core/GameUtility.h"
#include "battle/core/MapSystem.h"
#include "battle/core/QuadrantSystem.h"

#include <type_traits>

// Searches of the spatial hash in square rings of cells, from the centre outward. A visitor may return nothing, or
// whether the search is to go on; a search returns false when it was stopped. All are safe in jobs.
namespace Gloamrun::RingSearch {

template <class Visitor, class... Arguments>
bool GoesOnAfter(const Visitor& visit, const Arguments&... arguments)
{
    if constexpr (std::is_void_v<decltype(visit(arguments...))>) {
        visit(arguments...);
        return true;
    } else {
        return visit(arguments...);
    }
}

// Calls `visit(dx, dy)` for the offsets whose larger coordinate is `ring`, column by column. Ring 0 is the centre.
template <class Visitor>
bool ForEachOffset(int ring, const Visitor& visit)
{
    for (int dx = -ring; dx <= ring; ++dx) {
        const int rowStep = std::abs(dx) == ring ? 1 : 2 * ring;
        for (int dy = -ring; dy <= ring; dy += rowStep) {
            if (!GoesOnAfter(visit, dx, dy))
                return false;
        }
    }
    return true;
}

// Calls `visit(const QuadrantData&)` for everything in the 1-unit cells of rings 0 to `lastRing`.
template <class Visitor>
bool ForEachEntry(Vec2 center, int lastRing, const Visitor& visit)
{
    const int centerKey = QuadrantSystem::GetStandardPosHashMapKey(center);
    const auto visitCell = [&](int dx, int dy) {
        const int key = QuadrantSystem::GetNeighborStandardHashMapKey(centerKey, dx, dy);
        for (const QuadrantData& entry : QuadrantSystem::EntityNativeMultiHashMap.At(key)) {
            if (!GoesOnAfter(visit, entry))
                return false;
        }
        return true;
    };
    for (int ring = 0; ring <= lastRing; ++ring) {
        if (!ForEachOffset(ring, visitCell))
            return false;
    }
    return true;
}

// The units, doors and goal targets that are nearer than `radius`.
template <class Visitor>
bool ForEachWithin(Vec2 center, float radius, const Visitor& visit)
{
    return ForEachEntry(center, static_cast<int>(std::ceil(radius)), [&](const QuadrantData& entry) {
        return DistanceSquared(entry.Pos, center) >= radius * radius || GoesOnAfter(visit, entry);
    });
}

} // namespace Gloamrun::RingSearch
