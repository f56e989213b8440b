#pragma once

#include "units/frame/AbilitySystem.h"

namespace Gloamrun {

// A boiler brews portions of water and throws each as three splashes: short of its prey, on it, and beyond it.
class BoilingWaterSystem final : public AbilitySystem {
public:
    BoilingWaterSystem();

private:
    void Act(World& world, float deltaTime) override;
};

} // namespace Gloamrun
