/*
 * Finds characters in FreeType faces, measures them in fractions of the em and renders them as
 * coverage bitmaps. Whatever concerns a character goes through `Faces::Find`, which remembers the
 * face that has it, its index there and its advance. `Rasterize` sets the size of the face it uses
 * and overwrites its glyph slot, so the measures are read in unscaled font units and do not depend
 * on what was drawn last.
 */
#include "engine/gfx/Font.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <array>
#include <stdexcept>
#include <unordered_map>

namespace Engine {

namespace {

struct FontFile {
    const char* Path;
    int Index = 0;
};

constexpr int SimplifiedChineseIndex = 2;
constexpr FontFile TextRegular{"/usr/share/fonts/truetype/lato/Lato-Regular.ttf"};
constexpr FontFile TextBold{"/usr/share/fonts/truetype/lato/Lato-Bold.ttf"};
constexpr FontFile Display{"/usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf"};
constexpr FontFile ChineseRegular{"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", SimplifiedChineseIndex};
constexpr FontFile ChineseBold{"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", SimplifiedChineseIndex};

// FreeType measures in 64ths of a pixel.
FT_Pos ToFixed(float pixels)
{
    // Rounds to the nearest step, so 1.5 pixels become 96 and a shift of 0.25 becomes exactly 16.
    return std::lround(pixels * 64);
}

// The library owns every face, and lasts as long as the process.
FT_Library Library()
{
    static FT_Library library = nullptr;
    if (!library && FT_Init_FreeType(&library) != 0)
        throw std::runtime_error("Cannot start the font library.");
    return library;
}

FT_Face Open(const FontFile& file)
{
    FT_Face face = nullptr;
    if (FT_New_Face(Library(), file.Path, file.Index, &face) != 0)
        throw std::runtime_error(fmt::format("Cannot read the font {}; tools/setup installs it.", file.Path));
    return face;
}

// The result times a font size is a length: 1400 units in a face with 2000 to the em give 0.7,
// which is 14 at size 20.
float PerEm(FT_Face face, FT_Pos fontUnits)
{
    return static_cast<float>(fontUnits) / face->units_per_EM;
}

// Replaces the glyph with its outer border, which lies `pixels` further out and encloses the
// original shape. Without a stroker the glyph stays as it was.
void Grow(FT_Glyph& glyph, float pixels)
{
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(Library(), &stroker) != 0)
        return;
    FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside*/ false, /*destroy*/ true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap CopyOf(const FT_BitmapGlyphRec& glyph)
{
    const Int2 size(glyph.bitmap.width, glyph.bitmap.rows);
    GlyphBitmap bitmap{size, {glyph.left, glyph.top - size.y}};
    // FreeType's first row is the top one, so the copy runs backwards to put the bottom row first.
    // Rows are copied singly because the pitch may exceed the width. With a top of 10 and 12 rows,
    // the offset above comes to -2.
    for (int row = size.y - 1; row >= 0; --row) {
        const unsigned char* start = glyph.bitmap.buffer + row * glyph.bitmap.pitch;
        bitmap.Coverage.insert(bitmap.Coverage.end(), start, start + size.x);
    }
    return bitmap;
}

} // namespace

// What a font has open and has looked up. References from `Find` stay good while `Glyphs` grows,
// since an unordered_map does not move its elements; `Kerning` relies on that when it holds two.
struct Font::Faces {
    struct Glyph {
        FT_Face Face = nullptr;
        FT_UInt Index = 0; // Zero is the sign for a missing character.
        float Advance = 0;
    };

    Faces(const FontFile& own, std::vector<FontFile> fallbacks) : Own(Open(own)), FallbackFiles(std::move(fallbacks))
    {
        // The top of an H above the baseline serves as the cap height, which stays 0 if the letter
        // cannot be loaded.
        if (FT_Load_Char(Own, 'H', FT_LOAD_NO_SCALE) == 0)
            CapHeight = PerEm(Own, Own->glyph->metrics.horiBearingY);
    }

    // A character that no face has ends with index 0 in the last face tried, so that face's sign
    // for missing characters is measured and drawn. The result is remembered too, and the search
    // is not repeated.
    const Glyph& Find(char32_t character)
    {
        const auto [entry, isNew] = Glyphs.try_emplace(character);
        Glyph& glyph = entry->second;
        if (!isNew)
            return glyph;

        glyph = {Own, FT_Get_Char_Index(Own, character)};
        // A line feed or another control character is in no face, and looking for it, as the kerning after a line
        // break does, would open every fallback, about a megabyte each, for nothing.
        const bool isControl = character < U' ' || character == U'\x7f';
        for (size_t next = 0; glyph.Index == 0 && !isControl && next < FallbackFiles.size(); ++next) {
            // `Fallbacks` holds the opened front part of `FallbackFiles` in the same order, so
            // reaching its size means that the next file is still closed.
            if (next == Fallbacks.size())
                Fallbacks.push_back(Open(FallbackFiles[next]));
            glyph = {Fallbacks[next], FT_Get_Char_Index(Fallbacks[next], character)};
        }
        FT_Fixed advance = 0;
        FT_Get_Advance(glyph.Face, glyph.Index, FT_LOAD_NO_SCALE, &advance);
        glyph.Advance = PerEm(glyph.Face, advance);
        return glyph;
    }

    FT_Face Own;
    std::vector<FontFile> FallbackFiles;
    std::vector<FT_Face> Fallbacks; // Opened when first needed.
    float CapHeight = 0;
    std::unordered_map<char32_t, Glyph> Glyphs;
};

Font::Font(std::unique_ptr<Faces> faces) : m_Faces(std::move(faces)) {}

Font::~Font() = default;

// Creates each font on its first use and keeps it until the process ends, so its address can serve
// as part of an atlas key. If a font's own file cannot be opened, the exception leaves the static
// unset and the next call tries again.
const Font& Font::Get(FontFace face, bool bold)
{
    // The display face has one weight.
    if (face == FontFace::Display) {
        static const Font display(std::make_unique<Faces>(Display, std::vector{TextBold, ChineseBold}));
        return display;
    }
    if (bold) {
        static const Font textBold(std::make_unique<Faces>(TextBold, std::vector{ChineseBold}));
        return textBold;
    }
    static const Font text(std::make_unique<Faces>(TextRegular, std::vector{ChineseRegular}));
    return text;
}

float Font::Ascent() const
{
    return PerEm(m_Faces->Own, m_Faces->Own->ascender);
}

float Font::Descent() const
{
    // FreeType counts the descender as negative below the baseline: -400 of 2000 units becomes
    // 0.2.
    return PerEm(m_Faces->Own, -m_Faces->Own->descender);
}

float Font::CapHeight() const
{
    return m_Faces->CapHeight;
}

bool Font::Has(char32_t character) const
{
    return m_Faces->Find(character).Index != 0;
}

float Font::Advance(char32_t character) const
{
    return m_Faces->Find(character).Advance;
}

float Font::Kerning(char32_t left, char32_t right) const
{
    const Faces::Glyph& first = m_Faces->Find(left);
    const Faces::Glyph& second = m_Faces->Find(right);
    FT_Vector kerning{};
    // Glyph indices mean something only within their own face, so a pair from two faces keeps a
    // kerning of zero.
    if (first.Face == second.Face)
        FT_Get_Kerning(first.Face, first.Index, second.Index, FT_KERNING_UNSCALED, &kerning);
    return PerEm(first.Face, kerning.x);
}

GlyphBitmap Font::Rasterize(char32_t character, float pixelSize, float outlinePixels, float shift) const
{
    // At 72 points to the inch a point is a pixel, so the pixel size can be passed as the
    // character size.
    constexpr FT_UInt PointsPerInch = 72;
    const auto [face, index, advance] = m_Faces->Find(character);

    // Light hinting sharpens horizontal strokes and leaves the widths that the layout measured.
    if (FT_Set_Char_Size(face, 0, ToFixed(pixelSize), PointsPerInch, PointsPerInch) != 0 ||
        FT_Load_Glyph(face, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
        return {};
    // The outline moves before it is rendered, so the fraction of a pixel shows in the coverage of
    // its edges.
    FT_Outline_Translate(&face->glyph->outline, ToFixed(shift), 0);

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0)
        return {};
    if (outlinePixels > 0)
        Grow(glyph, outlinePixels);
    GlyphBitmap bitmap;
    // On success this frees the outline glyph and leaves the bitmap glyph in `glyph`; on failure
    // the outline stays. Either way one glyph is left for `FT_Done_Glyph`.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy*/ true) == 0)
        bitmap = CopyOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    FT_Done_Glyph(glyph);
    return bitmap;
}

} // namespace Engine
