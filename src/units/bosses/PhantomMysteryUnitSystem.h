#pragma once

#include "battle/core/DOTSEvent.h"
#include "battle/core/SpawnEvents.h"
#include "units/frame/AbilitySystem.h"

namespace Gloamrun {

// The phantom plants roses as he fights, vanishes and reappears at one of them, raises whirlwinds, and may split off
// copies of himself whenever he has lost another twentieth of his health.
class PhantomMysteryUnitSystem final : public AbilitySystem {
public:
    static constexpr int CopyUnitId = 55;

    explicit PhantomMysteryUnitSystem(World& world);

private:
    void Act(World& world, float deltaTime) override;
    void PlantRoses(World& world);
    void Split(World& world);
    void Reappear(World& world);

    DOTSEvent<PhantomMysteryCloneSelf> OnCloneSelfEvents;
};

} // namespace Gloamrun
