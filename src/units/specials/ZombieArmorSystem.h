#pragma once

#include "units/frame/AbilitySystem.h"

namespace Gloamrun {

// Builds an armoured zombie's layers, grows them back while it is left alone, and shows them. `AbsorbDamage` wears them
// down.
class ZombieArmorSystem final : public AbilitySystem {
public:
    ZombieArmorSystem();

private:
    void Act(World& world, float deltaTime) override;
};

} // namespace Gloamrun
