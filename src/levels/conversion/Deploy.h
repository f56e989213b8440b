#pragma once

#include "config/Constant.h"
#include "levels/conversion/Conversion.h"

namespace Gloamrun {

// The point with the drawing depth of something that stands there.
inline Vec3 WithDepth(Vec2 point, float zOffset = 0)
{
    return {point, (point.y + zOffset) * Constant::YRatio};
}

// Base of the kinds of placed object.
class Deploy : public Convertible {
public:
    bool IsPlacedKind() const override { return true; }

protected:
    // Binds the entity to the sub-goal of each `AddToGoal` on the object. False when there is none.
    bool InvokeAddToGoal(Entity entity) const;
};

// An area that counts for a goal. Its rule comes from the authoring scripts beside it.
class DeployArea final : public Deploy {
public:
    void Convert(Entity entity, World&) override { InvokeAddToGoal(entity); }
};

// Marks a patch of ground, which the authoring scripts beside it describe.
class DeployTerrain final : public Component {};

} // namespace Gloamrun
