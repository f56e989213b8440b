#pragma once

#include "units/frame/AbilitySystem.h"

namespace Gloamrun {

// What a resentful soul carries to its victim: poison for a share of the victim's health, for a time.
struct ResentSoulData {
    float HpProportion = 0;
    float ContinueTime = 0;
};

// Sages die when their weapon is gone. The player's resentful soul flies to a human picked at random, through walls,
// and poisons it on arrival.
class SageDeadSystem final : public AbilitySystem {
public:
    SageDeadSystem();

    // For the main thread: releases a ghost at the point.
    void FindEntityAddSkillEffect(World& world, Vec3 position, const ResentSoulData& soul);

private:
    void Act(World& world, float deltaTime) override;
};

} // namespace Gloamrun
