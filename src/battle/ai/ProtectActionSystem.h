#pragma once

#include "engine/entities/EntitySystem.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Keeps guards walking from one random spot round their target to the next.
class ProtectActionSystem final : public EntitySystem {
    void Update(World& world) override;
};

} // namespace Gloamrun
