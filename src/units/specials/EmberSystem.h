#pragma once

#include "units/frame/AbilitySystem.h"

namespace Gloamrun {

// An ember fights with fire in the one style that it has drawn: a burning knife, a burning trail, or a bomb at its
// death.
class EmberSystem final : public AbilitySystem {
public:
    EmberSystem();

private:
    void Act(World& world, float deltaTime) override;
    void DrawStyles(World& world);
    void IgniteWithKnives(World& world);
};

} // namespace Gloamrun
