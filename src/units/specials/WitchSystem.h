#pragma once

#include "game/Gloamrun.h"
#include "units/frame/AbilitySystem.h"

namespace Gloamrun {

// A witch pays with her own health for a bottle of blood, and throws it at a badly hurt zombie. Where it lands, a pool
// heals the horde.
class WitchSystem final : public AbilitySystem {
public:
    WitchSystem();

    // Gives the player's zombies in the circle the average of their health, at once and even above their maximum.
    static void ShareOfBloodInRangeZombie(World& world, Vec2 center, float radius);

private:
    void Act(World& world, float deltaTime) override;
};

} // namespace Gloamrun
