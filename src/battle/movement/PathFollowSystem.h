#pragma once

#include "engine/entities/EntitySystem.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Gives each avoidance agent the velocity that it would like: along its path, or in its fixed direction.
class PathFollowSystem final : public EntitySystem {
    void Update(World& world) override;
};

} // namespace Gloamrun
