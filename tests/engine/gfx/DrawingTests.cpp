/*
 * Draws quads, instances, sprites, masks and glyphs on a small screen and reads the pixels back.
 * The fixture is itself a draw source: a test sets m_Painter or fills m_Units, and Row then
 * captures the screen and turns ten pixels into a string. A letter stands for ten pixels of width,
 * so a band from 0 to 20 shows as two letters. Depth, painter, instances and textures may be
 * changed between two calls of Row to compare pictures.
 */
#include "engine/core/Census.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/Glyphs.h"
#include "engine/gfx/InstancedQuads.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/QuadBatch.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "support/LoggedErrors.h"
#include "support/TestScreen.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

constexpr Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1};
constexpr Box Everywhere{{0, 0}, {100, 100}};

// A black screen of 100 x 100 pixels on which a world unit is a pixel.
class Drawing : public testing::Test, public DrawSource {
protected:
    Drawing()
    {
        // Size is half the height of the view: 50 around a centre at 50 shows 0 to 100.
        Camera::Main() = {.Position = {50, 50}, .Size = 50, .Background = Color::Black()};
        // One texel red and one green, unfiltered, so that a quad with this texture shows which
        // way round it is and has a hard edge in its middle.
        m_Halves->SetPixel(0, 0, Red);
        m_Halves->SetPixel(1, 0, Green);
        auto material = std::make_shared<Material>();
        material->SetTexture(Material::MainTexture, m_Halves);
        m_Units.Effect = material;
    }

    void Draw(DrawList& list) override
    {
        // Tests that draw nothing but instances leave the painter empty.
        if (m_Painter)
            list.Add(m_Depth, m_Painter);
    }

    // The colours along the middle row, one letter for every tenth pixel.
    std::string Row()
    {
        const std::pair<Color, char> letters[] = {
            {Red, 'R'}, {Green, 'G'}, {Blue, 'B'}, {Color::White(), 'W'}, {Color::Black(), '.'}};
        const Picture picture = m_Screen.Capture();
        std::string row;
        // Samples at 5, 15 and so on up to 95, away from the edges of bands that end on tens.
        for (int x = 5; x < 100; x += 10) {
            row += '?';
            for (const auto& [color, letter] : letters) {
                // Only an exact match gets a letter; a blended colour stays '?'.
                if (picture.At(x, 50) == Pixel::From(color))
                    row.back() = letter;
            }
        }
        return row;
    }

    static Quad Band(float from, float to, Color color = Color::White())
    {
        return Quad::From({{from, 0}, {to, 100}}, WholeTexture, color);
    }

    static QuadInstance Unit(float from, float to, float z, Vec4 uv = {1, 1, 0, 0})
    {
        // If from is greater than to, the width is negative and the picture is mirrored. The first
        // two numbers of uv scale the texture coordinates and the last two shift them, so {-1, 1,
        // 1, 0} runs from 1 down to 0.
        return {Affine::From({(from + to) / 2, 0}, 0, {to - from, 100}), z, uv};
    }

    Testing::LoggedErrors m_Errors;
    Testing::TestScreen m_Screen{{100, 100}};
    std::shared_ptr<Texture> m_Halves = std::make_shared<Texture>(Int2{2, 1}, Filter::Nearest);
    InstancedQuads m_Units;
    Depth m_Depth;
    std::function<void(QuadBatch&)> m_Painter;
};

TEST_F(Drawing, InstancesSortByDepthAmongOtherThings)
{
    m_Units.Instances = {Unit(40, 80, -1), Unit(0, 40, 1)};
    m_Painter = [](QuadBatch& batch) { batch.Add({}, Band(10, 90, Blue)); };
    // A smaller Z is nearer: the band at 0 covers the unit at 1 and is covered by the one at -1.
    EXPECT_EQ(Row(), "RBBBRRGGB.");

    // Z counts before Order, so even an order of 1000 leaves the band at 5 behind both units. A
    // higher layer, as below, counts before Z.
    m_Depth = {.Z = 5, .Order = 1000};
    EXPECT_EQ(Row(), "RRGGRRGGB.");

    m_Depth = {.Z = 5, .Layer = Depth::ScreenLayer};
    EXPECT_EQ(Row(), "RBBBBBBBB.");
}

TEST_F(Drawing, ANegativeWidthOrScaleMirrors)
{
    m_Units.Instances = {Unit(0, 20, 0), Unit(30, 50, 0, {-1, 1, 1, 0}), Unit(80, 60, 0)};
    EXPECT_EQ(Row(), "RG.GR.GR..");
}

TEST_F(Drawing, WhitenessKeepsAlphaAndATextureShowsLaterWrites)
{
    m_Units.Instances = {Unit(0, 20, 0), Unit(20, 40, 0)};
    m_Units.Instances[0].Whiteness = 1;
    m_Units.Instances[1].Whiteness = 0.4f;
    EXPECT_EQ(Row(), "WW??......");
    // Red moved 0.4 of the way to white: 0.4 * 255 = 102 in green and blue.
    EXPECT_EQ(m_Screen.Capture().At(25, 50), (Pixel{255, 102, 102, 255}));

    m_Halves->SetPixel(1, 0, Green.WithAlpha(0));
    // The green texel is now transparent, and even full whiteness must not bring it back.
    EXPECT_EQ(Row(), "W.?.......");
}

TEST_F(Drawing, QuadsShareACallUnlessThatWouldChangeThePicture)
{
    m_Painter = [this](QuadBatch& batch) {
        for (float x = 0; x < 100; x += 20) {
            batch.Add({}, Band(x, x + 20, Blue));
            batch.Add({m_Halves.get()}, Band(x, x + 12));
        }
    };
    EXPECT_EQ(Row(), "RBRBRBRBRB");
    // No blue band overlaps a textured one that was added before it, so all five can go first in
    // one call and the five textured ones in another.
    EXPECT_EQ(m_Screen.DrawCalls(), 2);

    m_Painter = [this](QuadBatch& batch) {
        batch.Add({}, Band(0, 10, Blue));
        batch.Add({m_Halves.get()}, Band(0, 100));
        // This one lies over the textured band. Sharing a call with the first blue band would put
        // it underneath.
        batch.Add({}, Band(90, 100, Blue));
    };
    EXPECT_EQ(Row(), "RRRRRGGGGB");
}

TEST_F(Drawing, ClipsAndMasksNestAndEnd)
{
    m_Halves->SetPixel(1, 0, Color::Clear());
    m_Painter = [this](QuadBatch& batch) {
        batch.PushClip({{10, 0}, {90, 100}});
        batch.PushMask(m_Halves.get(), std::array{Band(0, 100)});
        batch.Add({}, Band(0, 100, Red));
        batch.Add({.OutsideMask = true}, Band(0, 100, Green));
        // Masks intersect: the outer one lets 0 to 50 through and this one 30 to 70, so blue shows
        // from 30 to 50.
        batch.PushMask(nullptr, std::array{Band(30, 70)});
        batch.Add({}, Band(0, 100, Blue));
        batch.PopMask();
        batch.PopMask();
        batch.PopClip();
        // Lies outside the old clip and both old masks, so white at 95 proves that they have
        // ended.
        batch.PushMask(nullptr, std::array{Band(90, 100)});
        batch.Add({}, Band(0, 100));
        batch.PopMask();
    };
    EXPECT_EQ(Row(), ".RRBBGGGGW");
}

TEST_F(Drawing, SlicedBordersKeepTheirSizeUntilTheyDoNotFit)
{
    auto texture = std::make_shared<Texture>(Int2{3, 1}, Filter::Nearest, Red);
    texture->SetPixel(1, 0, Green);
    const Sprite frame{.Image = texture, .Rect = {{0, 0}, {3, 1}}, .Border = {.Left = 1, .Right = 1}};
    m_Painter = [&](QuadBatch& batch) {
        std::vector<Quad> quads;
        frame.AppendSliced(quads, {{0, 0}, {70, 100}}, 20, Color::White());
        // Two borders of 20 do not fit into a width of 10. They must shrink, leaving no green and
        // spilling over neither side.
        frame.AppendSliced(quads, {{80, 0}, {90, 100}}, 20, Color::White());
        batch.Add({texture.get()}, quads);
    };
    EXPECT_EQ(Row(), "RRGGGRR.R.");
}

TEST_F(Drawing, EachCopyOfAMaterialHasItsOwnValuesInTheSpaceOfItsQuads)
{
    Material first(std::make_shared<Shader>(
        Shader{"Edge", "uniform float _Edge; vec4 Shade() { return Painted(Uv) * step(LocalPosition().x, _Edge); }"}));
    first.SetFloat("_Edge", 10);
    const auto second = first.Copy();
    second->SetFloat("_Edge", 40);
    second->SetColor(Material::BaseColor, Blue);
    m_Painter = [&](QuadBatch& batch) {
        // Doubles x, while the shader compares positions from before the transform. An edge of 10
        // therefore ends at pixel 20, and one of 40 at pixel 80.
        batch.SetTransform(Affine::From({}, 0, {2, 1}));
        batch.Add({.Effect = &first}, Band(0, 25));
        batch.Add({.Effect = second.get()}, Band(25, 50));
    };
    EXPECT_EQ(Row(), "WW...BBB..");
}

TEST_F(Drawing, ABrokenShaderIsNamedAndDrawsPlainly)
{
    const Material broken(std::make_shared<Shader>(Shader{"Torn", "nonsense"}));
    m_Painter = [&](QuadBatch& batch) { batch.Add({.Effect = &broken}, Quad::From(Everywhere, WholeTexture, Red)); };
    EXPECT_EQ(Row(), "RRRRRRRRRR");
    EXPECT_THAT(m_Errors.Take(), testing::Contains(testing::HasSubstr("Torn")));
}

TEST_F(Drawing, AScaledGlyphIsAsSharpAsOneOfThatSizeAndHasItsOutlineAround)
{
    const auto draw = [this](float scale) {
        m_Painter = [scale](QuadBatch& batch) {
            // Position, size and outline are divided by the scale that the transform multiplies in
            // again, so both pictures should be equal to the pixel.
            const PlacedGlyph glyph{U'一', &Font::Get(FontFace::Text, true), Vec2{20, 27} / scale, 60 / scale};
            DrawGlyphs(batch, {&glyph, 1}, {.OutlineColor = Red, .OutlineWidth = 4 / scale},
                       Affine::From({}, 0, {scale, scale}));
        };
        const Picture picture = m_Screen.Capture();
        std::vector<Pixel> column;
        for (int y = 0; y < 100; ++y)
            column.push_back(picture.At(50, y));
        return column;
    };
    const std::vector<Pixel> column = draw(1);
    EXPECT_EQ(column, draw(4));
    EXPECT_EQ(column[50], Pixel::From(Color::White()));
    // The column crosses the single stroke once, with 4 pixels of outline above and below. Six of
    // the eight leave room for blended edges.
    EXPECT_GE(std::ranges::count(column, Pixel::From(Red)), 6);
}

TEST(Font, MeasuresWithoutADeviceAndFallsBackForChinese)
{
    const Font& text = Font::Get(FontFace::Text);
    const Font& display = Font::Get(FontFace::Display);
    EXPECT_LT(text.Advance('i'), text.Advance('W'));
    EXPECT_LT(display.Advance('W'), text.Advance('W'));
    EXPECT_LT(text.Kerning('A', 'V'), 0);
    EXPECT_TRUE(display.Has(U'僵'));
    // Advances are in units of the font size, and a Chinese character is as wide as it is high.
    EXPECT_EQ(display.Advance(U'僵'), 1);
    EXPECT_FALSE(text.Has(U'\U0010FFFD'));
}

// Each fallback face that opens holds about a megabyte of heap.
TEST(Font, ALineBreakOpensNoFallbackFace)
{
    const Font& bold = Font::Get(FontFace::Text, true);
    // Has the face load what it needs for kerning before the heap is measured.
    bold.Kerning('A', 'V');
    const size_t before = Census::HeapBytes();
    EXPECT_EQ(bold.Kerning('\n', 'A'), 0);
    EXPECT_FALSE(bold.Has('\n'));
    EXPECT_LT(Census::HeapBytes(), before + 256 * 1024);
}

} // namespace
