#pragma once

#include "engine/entities/EntitySystem.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Lets each spawner copy one of its templates at random intervals, without limit.
class UnitSpawnSystem final : public EntitySystem {
public:
    UnitSpawnSystem();

private:
    void Update(World& world) override;
};

} // namespace Gloamrun
