#pragma once

#include "units/frame/AbilitySystem.h"

namespace Gloamrun {

struct TemporaryArmorPara;

// The player's shield: the zombies around a point get a shield worth a share of their health, more of it in a crowd,
// and the humans among them are hurt. The damage system takes hits out of the shield.
class TemporaryArmorSystem final : public AbilitySystem {
public:
    TemporaryArmorSystem();

    // For the main thread. The shields are made in the next run of the system.
    static void GetDefenseShield(World& world, Vec2 center, const TemporaryArmorPara& para);

private:
    void Act(World& world, float deltaTime) override;
};

} // namespace Gloamrun
