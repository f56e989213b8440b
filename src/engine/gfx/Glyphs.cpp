/*
 * Turns placed glyphs into textured quads in screen pixels and adds them to a batch, shadow first,
 * then outline, then face, so that later passes cover earlier ones. `DrawGlyphs` folds the batch's
 * transform into the painter's and resets it meanwhile, or the finished quads would be transformed
 * twice. `GlyphPainter` rounds each glyph's size, outline and shift to an atlas key and gathers
 * quads until the page changes or the pass ends.
 */
#include "engine/gfx/Glyphs.h"

#include "engine/gfx/GlyphAtlas.h"
#include "engine/gfx/QuadBatch.h"

#include <optional>

namespace Engine {

namespace {

constexpr float ItalicSlant = 0.2f;

// Up to this many pixels a glyph is copied pixel for pixel. Larger ones come in coarser steps and are scaled a little,
// or a growing title would fill the atlas.
constexpr float MaxExactSize = 64;
constexpr float ExactSizeStep = 0.5f;
constexpr float CoarseSizeStep = 8;
constexpr float MaxSize = 320;

// Small text is unevenly spaced unless its glyphs can start between pixels.
constexpr float MaxShiftedSize = 28;
constexpr float ShiftStep = 0.25f;
constexpr float OutlineStep = 0.25f;

float RoundTo(float value, float step)
{
    return std::round(value / step) * step;
}

// Draws the shadow, the outline or the face of one text, in screen pixels.
class GlyphPainter {
public:
    GlyphPainter(QuadBatch& batch, const Affine& toScreen, const GlyphStyle& style)
        : m_Batch(batch), m_ToScreen(toScreen), m_Style(style), m_PixelsPerUnit(glm::length(toScreen.AxisY))
    {
        // Upright means neither turned, mirrored nor unevenly stretched, within a hundredth of the
        // scale. Only then do glyphs snap to the pixel grid.
        constexpr float Tolerance = 0.01f;
        m_IsUpright = glm::distance(toScreen.AxisX, Vec2{m_PixelsPerUnit, 0}) < Tolerance * m_PixelsPerUnit &&
                      glm::distance(toScreen.AxisY, Vec2{0, m_PixelsPerUnit}) < Tolerance * m_PixelsPerUnit;
    }

    // Without a colour, each glyph has its own.
    void Draw(std::span<const PlacedGlyph> glyphs, Vec2 offset, float outlineWidth, std::optional<Color> color)
    {
        for (const PlacedGlyph& glyph : glyphs) {
            const Color own = glyph.Tint * m_Style.Tint;
            // The glyph's alpha fades the pass's colour: a shadow of 0.5 under a glyph of 0.5 is
            // drawn at 0.25.
            const Color tint = color ? color->WithAlpha(color->A * own.A) : own;
            // Skipping glyphs below one pixel also keeps the rounded size in `Place` from becoming
            // zero, by which it divides.
            if (tint.A > 0 && glyph.Size * m_PixelsPerUnit >= 1)
                Place(glyph, m_ToScreen.Point(glyph.Pen + offset), outlineWidth, tint);
        }
        Flush();
    }

private:
    void Place(const PlacedGlyph& glyph, Vec2 pen, float outlineWidth, Color tint)
    {
        const float pixelSize = glyph.Size * m_PixelsPerUnit;
        GlyphAtlas::Key key{glyph.Typeface, glyph.Character};
        // 20.3 pixels become 20.5, 90 become 88 and 400 become 320. `unitsPerTexel` makes up for
        // the difference wherever the glyph is not copied exactly.
        key.Size = pixelSize <= MaxExactSize ? RoundTo(pixelSize, ExactSizeStep)
                                             : std::min(RoundTo(pixelSize, CoarseSizeStep), MaxSize);
        const float unitsPerTexel = glyph.Size / key.Size;
        // A thin outline is raised to one step, as rounding could otherwise make it vanish.
        if (outlineWidth > 0)
            key.Outline = std::max(OutlineStep, RoundTo(outlineWidth / unitsPerTexel, OutlineStep));

        Affine placement{m_ToScreen.AxisX * unitsPerTexel, m_ToScreen.AxisY * unitsPerTexel, pen};
        if (m_IsUpright && pixelSize <= MaxExactSize) {
            // The whole pixels go into the quad and the rest into the glyph's image: a pen at 10.3
            // rounds to 10.25, which gives an origin of 10 and a shift of 0.25. Above
            // `MaxShiftedSize` the shift is 0.
            const float x = RoundTo(pen.x, pixelSize <= MaxShiftedSize ? ShiftStep : 1);
            placement = {.Origin = {std::floor(x), std::round(pen.y)}};
            key.Shift = x - placement.Origin.x;
        }
        // Leans the quad about the baseline: a point 10 up moves 2 to the right.
        if (glyph.Italic)
            placement.AxisY += placement.AxisX * ItalicSlant;

        const GlyphAtlas::Entry& entry = GlyphAtlas::Shared().Find(key);
        if (!entry.Page)
            return;
        // The quads gathered so far belong to the old page, so they must leave before `m_Page`
        // changes.
        if (entry.Page != m_Page)
            Flush();
        m_Page = entry.Page;
        m_Quads.push_back(Quad::From(entry.Area, entry.Uv, tint, placement));
    }

    void Flush()
    {
        m_Batch.Add({.Image = m_Page, .OutsideMask = m_Style.OutsideMask}, m_Quads);
        m_Quads.clear();
    }

    QuadBatch& m_Batch;
    Affine m_ToScreen;
    const GlyphStyle& m_Style;
    float m_PixelsPerUnit;
    bool m_IsUpright = false;
    const Texture* m_Page = nullptr;
    std::vector<Quad> m_Quads;
};

} // namespace

void DrawGlyphs(QuadBatch& batch, std::span<const PlacedGlyph> glyphs, const GlyphStyle& style, const Affine& placement)
{
    const Affine batchTransform = batch.Transform();
    // A clear outline counts as no width, so that it does not widen the shadow either.
    const float outlineWidth = style.OutlineColor.A > 0 ? style.OutlineWidth : 0;
    batch.SetTransform({});

    GlyphPainter painter(batch, batchTransform * placement, style);
    if (style.ShadowColor.A > 0)
        painter.Draw(glyphs, style.ShadowOffset, outlineWidth, style.ShadowColor);
    if (outlineWidth > 0)
        painter.Draw(glyphs, {}, outlineWidth, style.OutlineColor);
    painter.Draw(glyphs, {}, 0, std::nullopt);

    batch.SetTransform(batchTransform);
}

} // namespace Engine
