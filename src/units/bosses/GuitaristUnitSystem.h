#pragma once

#include "engine/entities/EntitySystem.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// The guitarist charges through the horde every five seconds. When her health is low she grows faster and tougher, and
// mixes series of short charges with a whirlwind cut.
class GuitaristUnitSystem final : public EntitySystem {
public:
    GuitaristUnitSystem();

private:
    void Update(World& world) override;
};

} // namespace Gloamrun
