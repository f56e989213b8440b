#pragma once

#include "engine/gfx/Font.h"
#include "engine/gfx/Quad.h"

#include <span>

namespace Engine {

class QuadBatch;

// A character that a layout has put in its place.
struct PlacedGlyph {
    char32_t Character = 0;
    const Font* Typeface = nullptr;
    Vec2 Pen{}; // On the baseline, at the glyph's left.
    float Size = 0;
    Color Tint = Color::White();
    bool Italic = false;
};

// What applies to a whole text. Lengths are in the units of the layout; a clear outline or shadow is left out.
struct GlyphStyle {
    Color Tint = Color::White(); // Multiplies each glyph's own; its alpha fades outline and shadow too.
    Color OutlineColor = Color::Clear();
    float OutlineWidth = 0;
    Color ShadowColor = Color::Clear();
    Vec2 ShadowOffset{};
    bool OutsideMask = false;
};

// Draws glyphs from an atlas that holds each at the size it has on the screen, so text is crisp in any window.
// `placement` maps the layout into the space of the batch's transform.
void DrawGlyphs(QuadBatch& batch, std::span<const PlacedGlyph> glyphs, const GlyphStyle& style,
                const Affine& placement = {});

} // namespace Engine
