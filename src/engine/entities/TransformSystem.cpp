/*
 * Computes world matrices in two parallel loops: entities without a parent first, then children,
 * which climb their chain of parents and multiply as they go. The order matters, because the
 * second loop reads matrices that the first has written.
 */
#include "engine/entities/TransformSystem.h"

#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"

namespace Engine {
namespace {

// Ends the walk up a chain of parents that bites its own tail.
constexpr int MaxDepth = 32;
constexpr int BatchSize = 512;

Mat4 LocalMatrix(const World& world, Entity entity)
{
    const auto* rotation = world.Find<RotationData>(entity);
    Mat4 matrix = rotation ? glm::mat4_cast(rotation->Value) : Mat4(1);
    // Scaling the columns puts scale before rotation and leaves the translation unscaled: with
    // scale 2 and position 5 on x, and no rotation, 1 goes to 7.
    if (const auto* scale = world.Find<ScaleData>(entity)) {
        for (int axis = 0; axis < 3; ++axis)
            matrix[axis] *= scale->Value[axis];
    }
    if (const auto* position = world.Find<PositionData>(entity))
        matrix[3] = Vec4(position->Value, 1);
    return matrix;
}

// Walks up to the nearest ancestor that this loop does not write, so that children need no order among themselves.
void PlaceChild(const World& world, Entity child, Entity parent, WorldTransform& transform)
{
    // Returning early keeps the last matrix of a child whose parent is gone. A null parent goes on
    // and yields the local matrix.
    if (parent && !world.Exists(parent))
        return;

    Mat4 matrix = LocalMatrix(world, child);
    for (int depth = 0; parent && depth < MaxDepth; ++depth) {
        const auto* next = world.Find<ParentData>(parent);
        // An ancestor with a destroyed parent counts as settled too, since the early return above
        // means that nobody writes its matrix.
        const bool isSettled = !next || (next->Value && !world.Exists(next->Value));
        const auto* settled = isSettled ? world.Find<WorldTransform>(parent) : nullptr;
        matrix = (settled ? settled->Value : LocalMatrix(world, parent)) * matrix;
        parent = isSettled ? Entity() : next->Value;
    }
    transform.Value = matrix;
}

} // namespace

void TransformSystem::Update(World& world)
{
    world.Query<WorldTransform>().Any<PositionData, RotationData, ScaleData>().None<ParentData>().ForEachParallel(
        [&](Entity entity, WorldTransform& transform) { transform.Value = LocalMatrix(world, entity); }, BatchSize);

    world.Query<WorldTransform, const ParentData>().ForEachParallel(
        [&](Entity entity, WorldTransform& transform, const ParentData& parent) {
            PlaceChild(world, entity, parent.Value, transform);
        },
        BatchSize);
}

} // namespace Engine
