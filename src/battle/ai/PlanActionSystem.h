#pragma once

#include "engine/entities/EntitySystem.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Gives each living unit the action component of its best evaluator, once its current action has lasted five frames.
class PlanActionSystem final : public EntitySystem {
    void Update(World& world) override;
};

} // namespace Gloamrun
