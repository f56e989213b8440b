#pragma once

#include "battle/core/TimeSystem.h"
#include "engine/entities/EntitySystem.h"

namespace Gloamrun {

// A system that stands still while the battle is paused. Many abilities act once in every frame, and would go on
// hurting behind an open dialog.
class AbilitySystem : public EntitySystem {
protected:
    // `deltaTime` is battle time, and never 0.
    virtual void Act(World& world, float deltaTime) = 0;

private:
    void Update(World& world) final
    {
        if (const float deltaTime = TimeSystem::DeltaTime(); deltaTime > 0)
            Act(world, deltaTime);
    }
};

} // namespace Gloamrun
