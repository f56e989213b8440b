#pragma once

#include "engine/entities/EntitySystem.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Tests bullets, fire stars, boomerangs and moving vehicles against whoever stands around them.
class CollisionSystem final : public EntitySystem {
private:
    void Update(World& world) override;
    void CollideBullets(World& world) const;
};

} // namespace Gloamrun
