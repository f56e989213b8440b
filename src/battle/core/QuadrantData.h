#pragma once

#include "battle/core/UnitComponents.h"

namespace Gloamrun {

// A unit, a door or a goal's target in the spatial hash, as it was at the start of the frame. It fills one cache line
// of its own, so that placing it in a map or reading it in a search touches one line, not two.
struct alignas(64) QuadrantData {
    Engine::Entity Entity;
    Vec3 Pos{}; // For a door, the point from which it is attacked.
    Gloamrun::UnitType UnitType{};
    int TeamId = 0;
    bool UpdatePos = false; // It moves, which only units do.
    float AtkWeight = 0;
    Gloamrun::BoundsData BoundsData{};

    bool IsUnit() const { return UpdatePos; }

    // To a circle's edge, negative inside it. To the nearest of a box's position and corners, not to its edges.
    float Distance(Vec2 point) const
    {
        if (BoundsData.BoundsType == BoundsType::Circle)
            return std::sqrt(DistanceSquared(Pos, point)) - BoundsData.Radius;
        return DistanceToBox(point);
    }

    // Apart, so that the circle's few operations are inlined into the searches.
    [[gnu::noinline]] float DistanceToBox(Vec2 point) const
    {
        const Vec2 toMin = Vec2(Pos) - BoundsData.Size * BoundsData.Pivot - point;
        const Vec2 toMax = Vec2(Pos) + BoundsData.Size * (1.0f - BoundsData.Pivot) - point;
        const float toCorner = LengthSquared(glm::min(glm::abs(toMin), glm::abs(toMax)));
        return std::sqrt(std::min(DistanceSquared(Pos, point), toCorner));
    }
};

// What a target search reads of an entry of a team's hostile map, kept small so that a search reads few cache lines.
// The entry's record lies at `Record` in the quadrant map, in the same quadrant.
struct HostileEntry {
    Vec2 Pos{};
    float Radius = 0; // Of a circle.
    float AtkWeight = 0;
    int Record = 0;
    bool IsBox = false;
};

} // namespace Gloamrun
