#pragma once

#include "battle/core/DOTSEvent.h"
#include "battle/core/SpawnEvents.h"
#include "units/frame/AbilitySystem.h"

namespace Gloamrun {

// Sprouts of flesh grow into organs that turn on the player's zombies: a lump spreads mud, a tentacle whips, and a
// mouth lashes out along a line. An eye only stares.
class MeatballsUnitSystem final : public AbilitySystem {
public:
    explicit MeatballsUnitSystem(World& world);

private:
    void Act(World& world, float deltaTime) override;
    void GrowLumps(World& world, float deltaTime);
    void HurtInMud(World& world, float deltaTime) const;
    void WhipWithTentacles(World& world, float deltaTime);

    DOTSEvent<SpawnHuman> OnSpawnHumanEvents;
};

} // namespace Gloamrun
