/*
 * Builds quads from boxes and finds the boxes around them. `From` sets texture coordinates and
 * tint in the same corner order in which `Place` then sets the positions.
 */
#include "engine/gfx/Quad.h"

namespace Engine {

Quad Quad::From(const Box& area, const Box& uv, Color tint, const Affine& placement)
{
    const Pixel pixel = Pixel::From(tint);
    Quad quad{{{
        {{}, uv.Min, pixel},
        {{}, {uv.Max.x, uv.Min.y}, pixel},
        {{}, uv.Max, pixel},
        {{}, {uv.Min.x, uv.Max.y}, pixel},
    }}};
    quad.Place(area, placement);
    return quad;
}

Box Quad::Bounds() const
{
    // Looks at all four corners, since a rotation or flip can make any of them the outermost.
    const auto& [a, b, c, d] = Corners;
    return {glm::min(glm::min(a.Position, b.Position), glm::min(c.Position, d.Position)),
            glm::max(glm::max(a.Position, b.Position), glm::max(c.Position, d.Position))};
}

void Quad::SetWhiteness(float whiteness)
{
    for (Vertex& corner : Corners)
        corner.Whiteness = whiteness;
}

Box BoundsOf(const Box& box, const Affine& placement)
{
    // A box of 2 by 2 turned by 45 degrees gives one about 2.83 wide.
    return Quad::From(box, {}, {}, placement).Bounds();
}

Box Union(const Box& a, const Box& b)
{
    return {glm::min(a.Min, b.Min), glm::max(a.Max, b.Max)};
}

} // namespace Engine
