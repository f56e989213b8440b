#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <vector>

namespace Engine {

enum class FontFace { Text, Display };

// A glyph's coverage at one pixel size, row by row from the bottom.
struct GlyphBitmap {
    Int2 Size{};
    Int2 Offset{}; // From the pen to the bottom left corner.
    std::vector<uint8_t> Coverage;
};

// A typeface, with a Chinese one behind it for the characters that it lacks. Measures are for a font size of 1 and
// scale linearly, so a layout is the same in every window. Needs no graphics device; main thread only.
class Font {
public:
    static const Font& Get(FontFace face, bool bold = false);
    ~Font();

    // Above and below the baseline, both positive, and from one baseline to the next.
    float Ascent() const;
    float Descent() const;
    float LineHeight() const { return Ascent() + Descent(); }
    float CapHeight() const;

    bool Has(char32_t character) const;
    float Advance(char32_t character) const;
    float Kerning(char32_t left, char32_t right) const;

    // The glyph's shape, grown on all sides by `outlinePixels`, for a pen that is `shift` right of a pixel's edge.
    GlyphBitmap Rasterize(char32_t character, float pixelSize, float outlinePixels, float shift) const;

private:
    struct Faces;
    explicit Font(std::unique_ptr<Faces> faces);

    std::unique_ptr<Faces> m_Faces;
};

} // namespace Engine
