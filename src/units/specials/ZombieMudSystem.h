#pragma once

#include "units/frame/AbilitySystem.h"

namespace Gloamrun {

// A mud zombie's hits slow its victim's attacks. When it dies, its mud blinds the enemies around it, once.
class ZombieMudSystem final : public AbilitySystem {
public:
    ZombieMudSystem();

private:
    void Act(World& world, float deltaTime) override;
};

} // namespace Gloamrun
