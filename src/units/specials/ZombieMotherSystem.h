#pragma once

#include "battle/core/DOTSEvent.h"
#include "battle/core/SpawnEvents.h"
#include "units/frame/AbilitySystem.h"

namespace Gloamrun {

// A mother that is near her target gives birth in front of her at intervals, until she has no births left.
class ZombieMotherSystem final : public AbilitySystem {
public:
    explicit ZombieMotherSystem(World& world);

private:
    void Act(World& world, float deltaTime) override;

    DOTSEvent<SpawnLittleZombie> m_Births;
};

} // namespace Gloamrun
