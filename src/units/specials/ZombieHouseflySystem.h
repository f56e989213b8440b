#pragma once

#include "units/frame/AbilitySystem.h"

namespace Gloamrun {

// A housefly zombie breeds flies, which circle it and speed it up, and sets them on the enemies that it passes. It goes
// on until its body is removed, and its flies end with it.
class ZombieHouseflySystem final : public AbilitySystem {
public:
    ZombieHouseflySystem();

private:
    void Act(World& world, float deltaTime) override;
    void CarryAndRelease(World& world, float deltaTime);
    void MoveFlies(World& world, float deltaTime);
};

} // namespace Gloamrun
