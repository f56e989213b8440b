#pragma once

#include "engine/core/Math.h"
#include "engine/entities/Entity.h"

namespace Engine {

// The position relative to the parent, or in the world without one. z is the drawing depth.
struct PositionData {
    Vec3 Value{};
};

struct RotationData {
    Quat Value{1, 0, 0, 0};

    // A counter-clockwise turn in the plane.
    static RotationData FromRadians(float angle) { return {Quat(std::cos(angle / 2), 0, 0, std::sin(angle / 2))}; }
};

// A negative x mirrors the entity and its children.
struct ScaleData {
    Vec3 Value{1, 1, 1};
};

// Where the entity is in the world, as of the last transform pass.
struct WorldTransform {
    Mat4 Value{1};

    static WorldTransform At(Vec3 position)
    {
        WorldTransform transform;
        transform.Value[3] = Vec4(position, 1);
        return transform;
    }

    Vec3 Position() const { return Vec3(Value[3]); }
};

// Makes the entity's position, rotation and scale relative to another entity. When that one is destroyed, the child
// stays where it last was.
struct ParentData {
    Entity Value;

    void Relink(const EntityCopies& copies) { Value = copies.Of(Value); }
};

} // namespace Engine
