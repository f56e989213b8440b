/*
 * Converts a sprite's pixel rectangle to texture coordinates and cuts it into up to three by three
 * quads. `AppendSliced` runs `SliceEdges` over the area and over the texture with matching
 * borders, so the borders keep their thickness while the middle stretches.
 */
#include "engine/gfx/Sprite.h"

#include "engine/gfx/Texture.h"

namespace Engine {

namespace {

// The four edges of three slices along one axis.
std::array<float, 4> SliceEdges(float from, float to, float firstMargin, float lastMargin)
{
    const float margins = firstMargin + lastMargin;
    // Margins of 6 and 6 in a length of 8 shrink by 2/3 to 4 and 4. A negative length makes the
    // factor negative, so the margins still point inwards.
    const float fit = margins > 0 ? std::clamp((to - from) / margins, -1.0f, 1.0f) : 0;
    return {from, from + firstMargin * fit, to - lastMargin * fit, to};
}

} // namespace

Box Sprite::Uv() const
{
    if (!Image)
        return WholeTexture;
    const Vec2 size = Image->Size();
    // Pixels 64 to 128 of a texture 256 wide become 0.25 to 0.5.
    return {Rect.Min / size, Rect.Max / size};
}

void Sprite::AppendSliced(std::vector<Quad>& quads, const Box& area, float unitsPerPixel, Color tint,
                          const Affine& placement) const
{
    const Box uv = Uv();
    const Vec2 texel = uv.Size() / PixelSize();
    const auto xs = SliceEdges(area.Min.x, area.Max.x, Border.Left * unitsPerPixel, Border.Right * unitsPerPixel);
    const auto ys = SliceEdges(area.Min.y, area.Max.y, Border.Bottom * unitsPerPixel, Border.Top * unitsPerPixel);
    const auto us = SliceEdges(uv.Min.x, uv.Max.x, Border.Left * texel.x, Border.Right * texel.x);
    const auto vs = SliceEdges(uv.Min.y, uv.Max.y, Border.Bottom * texel.y, Border.Top * texel.y);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            // Skips slices without extent; a sprite with no borders leaves just the middle one.
            if (xs[column] == xs[column + 1] || ys[row] == ys[row + 1])
                continue;
            quads.push_back(Quad::From({{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}},
                                       {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}}, tint, placement));
        }
    }
}

} // namespace Engine
