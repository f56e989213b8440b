#pragma once

#include "battle/core/QuadrantSystem.h"

namespace Gloamrun {

// Moves a position by a step, or along the wall that the step runs into. It never leaves the map, and z stays.
inline Vec3 ComputePosWithBlock(Vec3 position, Vec2 step)
{
    const auto groundAt = [position](Vec2 offset) {
        return QuadrantSystem::IsWalkableNativeHashMap.GetGridObjectAt(Vec2(position) + offset);
    };
    if (groundAt(step) == Walkability::Blocked) {
        step = {groundAt({step.x, 0}) == Walkability::Walkable ? step.x : 0,
                groundAt({0, step.y}) == Walkability::Walkable ? step.y : 0};
    }
    return groundAt(step) == Walkability::Walkable ? position + Vec3(step, 0) : position;
}

} // namespace Gloamrun
