#pragma once

#include "engine/entities/EntitySystem.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Moves what is pushed or thrown, and shakes the sprites of those who were hit.
class ForceSystem final : public EntitySystem {
    void Update(World& world) override;
    void ShakeSprites(World& world, float deltaTime);
};

} // namespace Gloamrun
