#include "WidgetTest.h"
#include "engine/gfx/Camera.h"
#include "engine/host/Screen.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Layouts.h"
#include "engine/widgets/Translator.h"
#include "engine/widgets/WorldText.h"
#include "support/TestContent.h"

namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

using Layouts = WidgetTest;
using Labels = WidgetTest;
using Canvases = WidgetTest;

TEST_F(Layouts, ShorthandsPlaceARectangleAndACloneLiesTheSame)
{
    const std::pair<const char*, std::array<int, 4>> cases[] = {
        {R"("200 100")", {440, 910, 640, 1010}},
        {R"("top-left 20 -30 200 100")", {20, 1790, 220, 1890}},
        {R"("bottom 0 40 *-80 100")", {40, 40, 1040, 140}},
        {R"("right 50%-40 *")", {580, 0, 1080, 1920}},
        {R"("0.25,0.75 100 100")", {220, 1390, 320, 1490}},
        {R"("fill 10 20")", {10, 20, 1070, 1900}},
        {R"("fill 10 20 30 40")", {10, 20, 1050, 1880}},
        {R"({"At": "top-left 20 -30 200 100", "Pivot": [1, 0]})", {20, 1790, 220, 1890}}};
    for (const auto& [placement, edges] : cases) {
        SceneObject& root = Show(fmt::format(R"({{"Rect": {}}})", placement));
        root.Clone(&Stage).Name = "Copy";
        EXPECT_EQ(EdgesOf("Root"), edges) << placement;
        EXPECT_EQ(EdgesOf("Copy"), edges) << placement;
        Stage.DestroyChildren();
    }
    for (const char* malformed : {"", "middle 1 1", "top 1", "fill 1 2 3", "1 wide", "top 1 2 3 4 5"})
        EXPECT_FALSE(Placement::Parse(malformed)) << malformed;
}

TEST_F(Layouts, AnchorsAndPivotKeepTheAnchoredPositionAndOffsetsMoveOneCorner)
{
    Show(R"({"Rect": "10 20 200 100"})");
    The("Root").SetAnchors({0, 0}, {0, 0});
    The("Root").SetPivot({0, 0});
    EXPECT_THAT(EdgesOf("Root"), ElementsAre(10, 20, 210, 120));
    The("Root").SetOffsetMax({300, 400});
    EXPECT_THAT(EdgesOf("Root"), ElementsAre(10, 20, 300, 400));
}

TEST_F(Layouts, CanvasFollowsTheCameraAndTheWindowInWorldUnits)
{
    Show(R"({"SafeArea": {}, "Children": [{"Name": "Corner", "Rect": "top-right 100 100"}]})");
    Screen::Resize({540, 1140}, 45);
    Camera::Main().Position = {30, -7};
    Camera::Main().Size = 19;
    StepFrames();
    EXPECT_THAT(EdgesOf("Corner"), ElementsAre(490, 1045, 540, 1095));
    EXPECT_NEAR(The("Corner").WorldCorners()[2].x, 39, 0.001);
}

TEST_F(Layouts, RowsAndColumnsShareRoomAndFollowTheirChildren)
{
    Show(R"({"Rect": "bottom-left 500 auto", "Column": {"Spacing": 10, "Padding": 20}, "Children": [
        {"Name": "Line", "Rect": "* 50", "Row": 10, "Children": [
            {"Name": "Fixed", "Rect": "100 30"}, {"Name": "Rest", "Rect": "* *"}]},
        {"Name": "Free", "Rect": {"At": "10 10", "Free": true}},
        {"Name": "Cells", "Grid": {"Cell": [200, 40], "Spacing": [10, 10]}, "Children": [{}, {}, {"Name": "Third"}]}]})");
    EXPECT_THAT(EdgesOf("Root"), ElementsAre(0, 0, 500, 190));
    EXPECT_THAT(EdgesOf("Fixed"), ElementsAre(20, 130, 120, 160));
    EXPECT_THAT(EdgesOf("Rest"), ElementsAre(130, 120, 480, 170));
    EXPECT_THAT(EdgesOf("Third"), ElementsAre(45, 20, 245, 60));

    The("Third").Object().Destroy();
    The("Fixed").Object().SetActive(false);
    The("Line").SetMinSize({0, 80});
    The("Root").RebuildLayout();
    EXPECT_THAT(EdgesOf("Root"), ElementsAre(0, 0, 500, 170));
    EXPECT_THAT(EdgesOf("Rest"), ElementsAre(20, 70, 480, 150));
}

TEST_F(Labels, BreakLinesByTheRulesOfTheirScript)
{
    const TextFormat format{.Size = 40};
    const auto firstOfLastLine = [](const TextLayout& layout) {
        const float baseline = layout.Glyphs().back().Pen.y;
        return std::ranges::find(layout.Glyphs(), baseline, [](auto& glyph) { return glyph.Pen.y; })->Character;
    };
    EXPECT_EQ(firstOfLastLine({"eat brains", format, 150}), U'b');
    EXPECT_EQ(firstOfLastLine({"僵尸来了", format, 125}), U'了');
    EXPECT_EQ(firstOfLastLine({"僵尸来。", format, 125}), U'来');
    EXPECT_EQ(TextLayout("a\n\nb", format).LineCount(), 3);
    EXPECT_EQ(TextLayout("abc", format, 0).LineCount(), 3);
}

TEST_F(Labels, ReadTagsUnlessToldNotTo)
{
    const std::string text = "<size=20>a<color=#ff0000><b>b</size></b></color>c<x>";
    const TextLayout rich(text, {.Size = 40});
    ASSERT_EQ(rich.Glyphs().size(), 6u);
    EXPECT_EQ(rich.Glyphs()[1].Size, 20);
    EXPECT_EQ(rich.Glyphs()[1].Tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(rich.Glyphs()[1].Typeface, &Font::Get(FontFace::Text, true));
    EXPECT_EQ(rich.Glyphs()[2].Size, 40);
    EXPECT_EQ(rich.Glyphs()[2].Tint, Color::White());
    EXPECT_EQ(TextLayout(text, {.RichText = false}).Glyphs().size(), text.size());
}

TEST_F(Labels, ShrinkToFitOrGrowTheirFrame)
{
    Show(R"({"Children": [{"Name": "Tight", "Rect": "200 46", "Label": "Fresh brains here"},
        {"Name": "Frame", "Rect": "300 auto", "Children": [{"Name": "Inner", "Rect": "fill 50", "Label": "One"}]}]})");
    EXPECT_FALSE(The<Label>("Tight").IsCramped());
    EXPECT_LT(The<Label>("Tight").Shown().Glyphs()[0].Size, 38);
    The<Label>("Tight").SetText("Far too many words for so small a box");
    EXPECT_TRUE(The<Label>("Tight").IsCramped());

    EXPECT_EQ(The("Frame").Size().y, 146);
    The<Label>("Inner").SetText("Something wrapped");
    StepFrames();
    EXPECT_EQ(The("Frame").Size().y, 192);
}

TEST_F(Labels, FollowTheLanguageUntilGivenAText)
{
    SceneObject& keyed = Show(R"({"Label": "@Hello"})");
    SceneObject& written = keyed.Clone(&Stage);
    written.Require<Label>().SetText("@player");
    SceneObject& copy = written.Clone(&Stage);
    Translator::SetLookup([](const std::string& key) { return key + "!"; });
    EXPECT_EQ(keyed.Require<Label>().Text(), "Hello!");
    EXPECT_EQ(written.Require<Label>().Text(), "@player");
    EXPECT_EQ(copy.Require<Label>().Text(), "@player");
}

TEST_F(Canvases, MasksFillsGroupsAndCanvasesDecideWhatShows)
{
    Camera::Main().Background = Color::Black();
    Show(R"({"Children": [
        {"Rect": "bottom-left 100 100", "Mask": {}, "Children": [{"Rect": "fill -50", "Style": "Solid"}]},
        {"Rect": "bottom-left 200 0 100 100", "Image": "Ui/circle", "Mask": {"Shape": "OutsideSprite", "ShowsImage": false},
         "Children": [{"Style": "Solid"}]},
        {"Rect": "bottom-left 400 0 100 100", "Image": {"Sprite": "Ui/white", "Fill": 0.25, "Towards": "Clockwise"}},
        {"Rect": "bottom-left 600 0 100 100", "WidgetGroup": 0, "Style": "Solid", "Children": [
            {"Rect": "left 50% *", "WidgetGroup": {"IgnoreParents": true}, "Style": "Solid"}]},
        {"Rect": "bottom-left 800 0 100 100", "Canvas": {"Order": 1}, "Style": "Solid"},
        {"Rect": "bottom-left 800 0 100 100", "Style": "Solid", "Image": {"Color": "#000000"}},
        {"Rect": "bottom-left 950 0 100 100", "Canvas": {"Enabled": false}, "Style": "Solid"}]})");
    const Picture picture = Display.Capture();
    for (const Int2 lit : {Int2{50, 50}, {204, 4}, {475, 75}, {625, 50}, {850, 50}})
        EXPECT_EQ(picture.At(lit.x, lit.y).R, 255) << lit.x;
    for (const Int2 dark : {Int2{120, 50}, {250, 50}, {475, 25}, {425, 75}, {675, 50}, {1000, 50}})
        EXPECT_EQ(picture.At(dark.x, dark.y).R, 0) << dark.x;
}

TEST_F(Canvases, WorldTextStandsAtItsObject)
{
    SceneObject& sign = SceneObject::Create("Sign");
    sign.SetPosition(Vec2{2, 3});
    sign.Add<WorldText>().SetText("<size=200>I</size>");
    StepFrames();
    const Int2 pixel = Camera::Main().WorldToScreen({2, 3});
    EXPECT_EQ(Display.Capture().At(pixel.x, pixel.y).R, 255);
}

TEST_F(Canvases, AFullScreenTakesFewCallsAndNoWorkWhileUnchanged)
{
    MountTestContent();
    for (const char* address : {"Gallery/Window", "Gallery/Dialog"}) {
        Instantiate(address, &Stage);
        StepFrames(3);
        EXPECT_THAT(TestScreen::DrawCalls(), testing::AllOf(testing::Gt(1u), testing::Le(20u))) << address;

        const std::pair work{Rect::LayoutCount(), TextLayout::Made()};
        Camera::Main().Position.x += 3;
        StepFrames(3);
        TestScreen::DrawCalls();
        EXPECT_EQ(std::pair(Rect::LayoutCount(), TextLayout::Made()), work) << address;
        Stage.DestroyChildren();
    }
}

} // namespace
