#pragma once

#include "units/frame/AbilitySystem.h"

namespace Gloamrun {

// A mole alternates dashes with pauses. While its special hits are charged, it jumps at the first enemy that it sees
// and spends them, one in each frame. Where it walks is left to its mind.
class MoleSystem final : public AbilitySystem {
public:
    MoleSystem();

private:
    void Act(World& world, float deltaTime) override;
    void StartDashes(World& world);
    void StartAmbushes(World& world);
};

} // namespace Gloamrun
