#pragma once

#include "battle/core/DOTSEvent.h"
#include "battle/core/SpawnEvents.h"
#include "units/frame/AbilitySystem.h"

namespace Gloamrun {

// A nest stands rooted, and bursts into its brood if it lives long enough.
class ZombieNestSystem final : public AbilitySystem {
public:
    explicit ZombieNestSystem(World& world);

private:
    void Act(World& world, float deltaTime) override;

    DOTSEvent<SpawnZombie> m_Broods;
};

} // namespace Gloamrun
