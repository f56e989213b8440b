#pragma once

#include "engine/entities/EntitySystem.h"
#include "engine/entities/Transforms.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Moves whatever walks, drives or flies straight, turns it to face its way, and keeps its depth and measured speed.
class MoveSystem final : public EntitySystem {
public:
    // Sprites are drawn facing left.
    static constexpr Vec3 LookAtLeftScale{1, 1, 1};
    static constexpr Vec3 LookAtRightScale{-1, 1, 1};
    // The share of its speed below which an entity does not count as moving along an axis.
    static constexpr float MinMoveLimit = 0.1f;

    // Faces the target, or takes `lookAtTarget` when the target lies straight above or below.
    static void ComputeLookAt(ScaleData& scale, Vec3 lookAtTarget, Vec2 targetPosition, Vec2 translation);

    // Battle time since the depths were last refreshed.
    float TotalDeltaTime = 0;

private:
    void Update(World& world) override;
};

} // namespace Gloamrun
