#pragma once

#include "engine/entities/EntitySystem.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Fades the white flash that a hit leaves on a sprite.
class SpriteSheetColorSystem final : public EntitySystem {
private:
    void Update(World& world) override;
};

} // namespace Gloamrun
