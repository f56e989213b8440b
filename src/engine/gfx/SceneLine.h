#pragma once

#include "engine/gfx/Drawable.h"

namespace Engine {

// A line of one colour through points in its object's space. The width is in world units.
class SceneLine : public Drawable {
public:
    std::vector<Vec2> Points;
    float Width = 0.1f;
    bool Closed = false;
    FIELDS(Points, Width, Closed, Tint, Order, Effect)

    void Draw(DrawList& list) override;
};

} // namespace Engine
