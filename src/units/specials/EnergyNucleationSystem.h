#pragma once

#include "battle/core/DOTSEvent.h"
#include "battle/core/RewardEvents.h"
#include "units/frame/AbilitySystem.h"
#include "units/specials/EnergyNucleationData.h"

namespace Gloamrun {

// An energy zombie never fights. It strolls and rests by turns, yields to the player four times, and is gone.
class EnergyNucleationSystem final : public AbilitySystem {
public:
    explicit EnergyNucleationSystem(World& world);

private:
    void Act(World& world, float deltaTime) override;
    void StartWalks(World& world);
    void Produce(World& world, float deltaTime);
    void Yield(const EnergyNucleationData& source, Vec3 position, JobRandom random);

    DOTSEvent<AddEnergy> m_Energy;
    DOTSEvent<OnCurrencyDropEvent> m_Drops;
};

} // namespace Gloamrun
