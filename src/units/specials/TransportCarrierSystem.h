#pragma once

#include "units/frame/AbilitySystem.h"

namespace Gloamrun {

// A carrier follows its chain of path points, the faster the more of its team stand around it.
class TransportCarrierSystem final : public AbilitySystem {
public:
    TransportCarrierSystem();

private:
    void Act(World& world, float deltaTime) override;
};

} // namespace Gloamrun
