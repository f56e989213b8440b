#pragma once

#include "engine/entities/EntitySystem.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Keeps a health bar over every unit that is down to half its health, and over every entity with `NeedHpBar`.
// A bar is two sprites: a frame, which is the unit's child, and a fill, which is the frame's.
class HpBarSystem final : public EntitySystem {
private:
    void Update(World& world) override;
};

} // namespace Gloamrun
