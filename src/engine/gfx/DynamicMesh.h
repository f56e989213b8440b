#pragma once

#include "engine/gfx/Drawable.h"

namespace Engine {

// Quads in its object's space, which their owner rewrites at will. They draw as one, in their order, with the
// material's texture and colour; a quad without a size shows nothing.
class DynamicMesh : public Drawable {
public:
    std::vector<Quad> Quads;

    void Draw(DrawList& list) override;
};

} // namespace Engine
