#pragma once

#include "battle/core/DOTSEvent.h"
#include "battle/core/SpawnEvents.h"
#include "units/frame/AbilitySystem.h"

namespace Gloamrun {

// A mix zombie stands rooted and pulls its team mates into itself. Once it is full it loads for a while, dies, and
// releases one zombie with their strength.
class MixSystem final : public AbilitySystem {
public:
    explicit MixSystem(World& world);

private:
    void Act(World& world, float deltaTime) override;
    void Release(World& world, float deltaTime);

    DOTSEvent<SpawnMixZombie> m_Releases;
};

} // namespace Gloamrun
