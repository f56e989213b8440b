#pragma once

#include "engine/entities/EntitySystem.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Shows how densely the map is packed with enemy strength, as an aid to balancing. Only test builds switch it on.
class EntityBattlePowerSystem final : public EntitySystem {
public:
    EntityBattlePowerSystem();

    // The power of the first human team in a thousand cells.
    static double MeasureDensity(World& world);

private:
    void Update(World& world) override;
};

} // namespace Gloamrun
