#pragma once

#include "engine/gfx/Picture.h"

#include <array>

namespace Engine {

class Material;
class Texture;

inline constexpr Box WholeTexture{{0, 0}, {1, 1}};

struct Vertex {
    Vec2 Position{};
    Vec2 Uv{};
    Pixel Tint{255, 255, 255, 255};
    float Whiteness = 0; // 1 turns every pixel white and keeps its alpha.
};

// The one shape that gets drawn. Corners go bottom left, bottom right, top right, top left; a triangle repeats one.
struct Quad {
    std::array<Vertex, 4> Corners;

    static Quad From(const Box& area, const Box& uv, Color tint, const Affine& placement = {});

    // Moves the corners to `area` under `placement`; their texture and tint stay.
    void Place(const Box& area, const Affine& placement)
    {
        Corners[0].Position = placement.Point(area.Min);
        Corners[1].Position = placement.Point({area.Max.x, area.Min.y});
        Corners[2].Position = placement.Point(area.Max);
        Corners[3].Position = placement.Point({area.Min.x, area.Max.y});
    }

    Box Bounds() const;
    void SetWhiteness(float whiteness);
};

// What quads are filled with. The texture and the material must live until the frame has been drawn.
struct Paint {
    const Texture* Image = nullptr;   // Null is plain white.
    const Material* Effect = nullptr; // Null multiplies the texture by the tint.
    bool OutsideMask = false;         // Shows only where the innermost mask is not.

    bool operator==(const Paint&) const = default;
};

// The smallest box around a placed one, and around two.
Box BoundsOf(const Box& box, const Affine& placement);
Box Union(const Box& a, const Box& b);

} // namespace Engine
