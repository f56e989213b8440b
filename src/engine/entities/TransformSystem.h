#pragma once

#include "engine/entities/EntitySystem.h"

namespace Engine {

// The transform pass: sets each `WorldTransform` to parent × translate × rotate × scale, where a missing one of them
// is the identity. An entity that has none of the four keeps the transform that it was given.
class TransformSystem final : public EntitySystem {
    void Update(World& world) override;
};

} // namespace Engine
