#pragma once

#include "units/frame/AbilitySystem.h"

namespace Gloamrun {

// A scorpion starts hidden, and draws at every interval whether to be. A hit puts the draw off, and its own strike
// gives it away.
class ScorpionSystem final : public AbilitySystem {
public:
    ScorpionSystem();

private:
    void Act(World& world, float deltaTime) override;
};

} // namespace Gloamrun
