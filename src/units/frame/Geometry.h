#pragma once

#include "engine/entities/EntityStore.h"
#include "game/Gloamrun.h"

#include <optional>

namespace Gloamrun::Abilities {

// Empty once the entity is gone.
std::optional<Vec3> PositionOf(const EntityStore& entities, Entity entity);

inline float PlanarDistance(Vec2 from, Vec2 to)
{
    return std::sqrt(DistanceSquared(from, to));
}

// A unit vector that includes the depth, or zero when the points coincide.
Vec3 DirectionBetween(Vec3 from, Vec3 to);

// Of the path-finding grid.
bool AreInSameCell(Vec2 a, Vec2 b);

// Moves a missile by one step, and tells whether it has arrived: it is in the target's cell already, or the step
// would take it to the target or past it, and leaves it there.
bool FlyTo(Vec3& position, Vec2 step, Vec2 target);

// Follows a unit that leaves a trail, and tells whether it has walked far enough for the next patch.
bool IsTrailPatchDue(Vec3 position, Vec3& lastPosition, float& distanceLeft, float spacing);

} // namespace Gloamrun::Abilities
