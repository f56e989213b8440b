#pragma once

#include "engine/entities/EntitySystem.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Carries out `AttackAction`: walks a unit to its target, and has it strike in its own rhythm once that is in reach
// and in sight. Bare hands and teeth hit at once; a weapon is asked to, and does so in the next frame.
class AttackSystem final : public EntitySystem {
private:
    void Update(World& world) override;
};

} // namespace Gloamrun
