#pragma once

#include "units/frame/AbilitySystem.h"

namespace Gloamrun {

// Sets off a mine when anything comes within its radius, whatever its team.
class LandmineSystem final : public AbilitySystem {
public:
    LandmineSystem();

private:
    void Act(World& world, float deltaTime) override;
};

} // namespace Gloamrun
