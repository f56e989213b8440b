#pragma once

#include "battle/core/MapSystem.h"
#include "battle/movement/PathComponents.h"
#include "engine/entities/ComponentPool.h"

#include <span>

namespace Gloamrun {

// A search for a random walkable spot gives up for the frame after this many.
inline constexpr int MaxSpotDraws = 64;

// The request for a new path between two world points.
inline PathFindingParams PathBetween(Vec2 from, Vec3 to)
{
    return {MapSystem::PathFindingGrid.GetXY(from), MapSystem::PathFindingGrid.GetXY(to), to};
}

// A point at least a tenth of a cell from every edge.
inline Vec3 RandomPointInCell(Int2 cell, JobRandom& random)
{
    constexpr float Margin = 0.1f;
    Vec3 point = MapSystem::PathFindingGrid.GetWorldPosition(cell);
    for (const int axis : {0, 1, 2})
        point[axis] += random.NextFloat(Margin, 1 - Margin) * MapSystem::PathFindingGrid.CellSize;
    return point;
}

// Null once no cell of the path is left.
inline const PathPos* NextPathCell(const PathFollow& follow, std::span<const PathPos> path)
{
    return follow.PathNodeIndex >= 0 && follow.PathNodeIndex < std::ssize(path) ? &path[follow.PathNodeIndex] : nullptr;
}

// Asks the memory for the cell that `CurrentPathTarget` will read, which lies apart from the entity's components.
inline void PrefetchPathTarget(const PathFollow& follow, std::span<const PathPos> path)
{
    if (const PathPos* next = NextPathCell(follow, path))
        Engine::Prefetch(next);
}

// The point that a follower is heading for.
inline Vec2 CurrentPathTarget(const PathFollow& follow, std::span<const PathPos> path)
{
    const PathPos* next = NextPathCell(follow, path);
    return next ? MapSystem::PathFindingGrid.GetCellCenter(next->Value) : Vec2(follow.EndWorldPos);
}

} // namespace Gloamrun
