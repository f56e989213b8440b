#pragma once

#include "engine/entities/Entity.h"
#include "game/Gloamrun.h"
#include "render/particles/SpriteSheetParticleValue.h"

namespace Gloamrun {

// Asks for a particle. An id that comes as a number, from a gun or a prop, is cast to the enumeration.
struct CreateParticleEvent {
    SpriteSheetParticleValue Id{};
    Vec3 Position{}; // Relative to the parent, or in the world without one.
    Vec3 Scale{1, 1, 1};
    Entity Parent;
    bool UseCustomLifeTime = false;
    float LifeTime = 0; // -1 for no limit.
};

} // namespace Gloamrun
