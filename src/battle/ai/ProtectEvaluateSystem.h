#pragma once

#include "engine/entities/EntitySystem.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Lets each unit pick a nearby target of its team to guard, and scores the guarding while that target exists.
class ProtectEvaluateSystem final : public EntitySystem {
    void Update(World& world) override;
};

} // namespace Gloamrun
