#pragma once

#include "units/frame/AbilitySystem.h"

namespace Gloamrun {

// The bramble stands rooted and lashes out at every team but its own.
class BrambleSystem final : public AbilitySystem {
public:
    BrambleSystem();

private:
    void Act(World& world, float deltaTime) override;
};

} // namespace Gloamrun
