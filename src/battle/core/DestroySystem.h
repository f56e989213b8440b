#pragma once

#include "engine/entities/EntitySystem.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Removes the entities that are tagged or whose time is up, with the effects and the remains that they leave.
class DestroySystem final : public EntitySystem {
private:
    void Update(World& world) override;
};

} // namespace Gloamrun
