#pragma once

#include "engine/gfx/Quad.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A named rectangle of a texture. As an asset its address is "<atlas>/<name>".
struct Sprite {
    // The margins, in pixels, that keep their size when the sprite is sliced.
    struct Margins {
        float Left = 0, Bottom = 0, Right = 0, Top = 0;
    };

    std::string Name;
    std::shared_ptr<Texture> Image;
    Box Rect; // In pixels from the texture's bottom left.
    Margins Border;
    Vec2 Pivot{0.5f, 0.5f};
    float PixelsPerUnit = 1;

    static std::shared_ptr<const Sprite> LoadAsset(const std::string& address);

    Box Uv() const;
    Vec2 PixelSize() const { return Rect.Size(); }
    Vec2 Size() const { return Rect.Size() / PixelsPerUnit; }
    bool HasBorder() const { return Border.Left + Border.Bottom + Border.Right + Border.Top > 0; }

    // The area that it covers at a size, with the pivot at the origin.
    Box Area(Vec2 size) const { return {-Pivot * size, (Vec2{1, 1} - Pivot) * size}; }

    // Fills an area with up to nine quads. Borders are `unitsPerPixel` thick for each of their pixels, and shrink
    // when they do not fit.
    void AppendSliced(std::vector<Quad>& quads, const Box& area, float unitsPerPixel, Color tint,
                      const Affine& placement = {}) const;
};

} // namespace Engine
