#pragma once

#include "engine/entities/Entity.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// A rectangle centred on the entity's world position.
struct RectArea {
    Vec2 Size{};
};

// On an area: an entity inside it. On a protected target: one of its guards.
struct ResultEntityBuffer {
    static constexpr bool IsBufferElement = true;

    Entity Value;
};

} // namespace Gloamrun
