#pragma once

#include "engine/entities/EntitySystem.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Moves, turns and scales sprites by the current sample of their animation's transform track.
class SpriteTransformSystem final : public EntitySystem {
private:
    void Update(World& world) override;
};

} // namespace Gloamrun
