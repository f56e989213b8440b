#pragma once

#include "units/frame/AbilitySystem.h"

namespace Gloamrun {

// A smoker that dies leaves a cloud, which hurts the enemies inside it once a second.
class SmokerSystem final : public AbilitySystem {
public:
    SmokerSystem();

private:
    void Act(World& world, float deltaTime) override;
};

} // namespace Gloamrun
