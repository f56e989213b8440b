/*
 * Works out positions, directions and arrivals for moving units and missiles, and keeps no state:
 * what must last between calls belongs to the caller and is updated through references.
 */
#include "units/frame/Geometry.h"

#include "battle/core/MapSystem.h"
#include "engine/entities/Transforms.h"

#include <limits>

namespace Gloamrun::Abilities {

std::optional<Vec3> PositionOf(const EntityStore& entities, Entity entity)
{
    const auto* position = entities.Find<PositionData>(entity);
    return position ? std::optional(position->Value) : std::nullopt;
}

Vec3 DirectionBetween(Vec3 from, Vec3 to)
{
    const Vec3 offset = to - from;
    const float lengthSquared = glm::dot(offset, offset);
    return lengthSquared > std::numeric_limits<float>::min() ? offset / std::sqrt(lengthSquared) : Vec3{};
}

bool AreInSameCell(Vec2 a, Vec2 b)
{
    return MapSystem::PathFindingGrid.GetXY(a) == MapSystem::PathFindingGrid.GetXY(b);
}

bool FlyTo(Vec3& position, Vec2 step, Vec2 target)
{
    if (AreInSameCell(position, target))
        return true;
    const Vec2 next = Vec2(position) + step;
    // Past the target, the way left points against the step: from 9 by 2 towards 10 gives -1 * 2,
    // so the missile is put on 10. A zero step would give 0 and must not count.
    const bool arrives = step != Vec2{} && glm::dot(target - next, step) <= 0;
    position = {arrives ? target : next, position.z};
    return arrives;
}

bool IsTrailPatchDue(Vec3 position, Vec3& lastPosition, float& distanceLeft, float spacing)
{
    distanceLeft -= PlanarDistance(position, lastPosition);
    lastPosition = position;
    if (distanceLeft > 0)
        return false;
    // What was walked beyond the spacing is dropped, so one call yields at most one patch.
    distanceLeft = spacing;
    return true;
}

} // namespace Gloamrun::Abilities
