#pragma once

#include "battle/core/DOTSEvent.h"
#include "battle/core/RewardEvents.h"
#include "units/frame/AbilitySystem.h"

namespace Gloamrun {

// A miner never fights. It walks off, digs up currencies for the player, and is gone. Not even death stops its work.
class MinerSystem final : public AbilitySystem {
public:
    explicit MinerSystem(World& world);

private:
    void Act(World& world, float deltaTime) override;
    void DropFinds(World& world);

    DOTSEvent<OnCurrencyDropEvent> m_Drops;
};

} // namespace Gloamrun
