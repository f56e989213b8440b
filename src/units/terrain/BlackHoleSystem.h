#pragma once

#include "units/frame/AbilitySystem.h"

namespace Gloamrun {

// Drags everything in a black hole's reach towards it, the harder the farther out, and lists what it has dragged.
class BlackHoleSystem final : public AbilitySystem {
public:
    BlackHoleSystem();

private:
    void Act(World& world, float deltaTime) override;
};

} // namespace Gloamrun
