#pragma once

#include "engine/entities/EntitySystem.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Works out the matrix with which each sprite's quad is drawn, and clears the offsets of this frame.
class SpriteSheetMatrixSystem final : public EntitySystem {
private:
    void Update(World& world) override;
};

} // namespace Gloamrun
