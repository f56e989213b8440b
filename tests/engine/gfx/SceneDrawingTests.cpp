/*
 * Builds scenes from JSON, draws them and compares rows of ten sampled pixels with strings. The
 * fixture writes a tiny atlas into a temporary folder and mounts it as content, so that scenes can
 * name its sprites by address, such as "Sample/pair". The camera is shared state: the constructor
 * sets it for each test, and the last two tests change it.
 */
#include "engine/assets/Assets.h"
#include "engine/gfx/Atlas.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/DynamicMesh.h"
#include "engine/gfx/SceneSprite.h"
#include "engine/gfx/TileLayer.h"
#include "engine/gfx/Viewpoint.h"
#include "engine/scene/Template.h"
#include "support/Frames.h"
#include "support/LoggedErrors.h"
#include "support/TestContent.h"
#include "support/TestScreen.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr Pixel Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, Black{0, 0, 0, 255};

// A black view of ten by ten units, and an atlas whose top row is red and green and whose bottom row is blue.
class SceneDrawing : public testing::Test {
protected:
    SceneDrawing()
    {
        Camera::Main() = {.Position = {5, 5}, .Size = 5, .Background = Color::Black()};
        Picture picture({2, 2}, Blue);
        // A picture counts its rows from the bottom, so y = 1 is the top row, while the rectangles
        // in the atlas below count from the top.
        picture.At(0, 1) = Red;
        picture.At(1, 1) = Green;
        picture.SavePng(m_Folder / "atlases/Sample.png");
        ContentFiles::Mount(m_Folder.Path());
        m_Content.Add("atlases/Sample.atlas", R"({"PixelsPerUnit": 1, "Sprites": {
            "pair": {"Rect": [0, 0, 2, 1], "Pivot": [0, 0]}, "blue": {"Rect": [0, 1, 1, 1]}}})");
    }

    static SceneObject& Make(std::string_view json)
    {
        return Template::FromData(Json::Parse(json), "test")->Instantiate();
    }

    // The colour in the middle of each unit of a row.
    std::string Row(int y)
    {
        const Picture picture = m_Screen.Capture();
        std::string row;
        for (int x = 0; x < 10; ++x) {
            // Ten pixels to a unit, sampled in the middle. Row 0 is the lowest one.
            const Pixel pixel = picture.At(x * 10 + 5, y * 10 + 5);
            row += pixel == Red ? 'R' : pixel == Green ? 'G' : pixel == Blue ? 'B' : pixel == Black ? '.' : '?';
        }
        return row;
    }

    Testing::LoggedErrors m_Errors;
    Testing::TestScreen m_Screen{{100, 100}};
    Testing::TemporaryFolder m_Folder;
    Testing::TemporaryContent m_Content;
};

TEST_F(SceneDrawing, SpritesStandOnTheirPivotFlipTileAndHide)
{
    SceneObject& root = Make(R"({"Children": [
        {"Name": "Plain", "SceneSprite": "Sample/pair"},
        {"Position": [5, 0], "SceneSprite": {"Sprite": "Sample/pair", "FlipX": true}},
        {"Position": [0, 1], "SceneSprite": {"Sprite": "Sample/pair", "Fill": "Tiled", "Size": [5, 1]}}]})");
    // The flip turns the sprite about its pivot, so the one at 5 reaches left over units 3 and 4.
    // In the row above, a width of 5 cuts the third tile in half.
    EXPECT_EQ(Row(0), "RG.GR.....");
    EXPECT_EQ(Row(1), "RGRGR.....");
    EXPECT_EQ(m_Screen.DrawCalls(), 1);

    root.At("Plain").SetActive(false);
    EXPECT_EQ(Row(0), "...GR.....");
}

TEST_F(SceneDrawing, TilesLinesAndMeshesSortTogether)
{
    m_Content.Add("materials/Stain.material", R"({"Colors": {"_BaseColor": "#ff0000"}})");
    SceneObject& root = Make(R"({"Children": [
        {"Position": [0, 0, 1], "SceneLine": {"Points": [[3, 0.5], [6.5, 0.5], [6.5, 3]], "Width": 1, "Tint": "#00ff00"}},
        {"Position": [1, 0, 2], "DynamicMesh": {"Effect": "Stain"}},
        {"Position": [-20, 0, 3], "TileLayer": {}}]})");
    // The empty quad must draw nothing. The other covers units 1 to 4, as the mesh stands at 1.
    root.GetInChildren<DynamicMesh>()->Quads = {{}, Quad::From({{0, 0}, {3, 2}}, {}, Color::White())};
    TileLayer& ground = *root.GetInChildren<TileLayer>();
    ground.Resize({40, 1});
    // Columns -1 and 40 to 44 lie outside the layer and must be ignored. The layer starts at -20,
    // so the hole in column 28 shows at unit 8.
    for (int x = -1; x < 45; ++x)
        ground.SetTile({x, 0}, x == 28 ? nullptr : Assets::Load<Sprite>("Sample/blue"));

    EXPECT_EQ(Row(0), "BRRGGGGB.B");
    EXPECT_EQ(Row(1), ".RRR..G...");
}

TEST_F(SceneDrawing, MissingAndDamagedArtIsNamed)
{
    EXPECT_FALSE(Assets::Load<Atlas>("Sample")->Find("absent"));
    EXPECT_FALSE(Assets::Load<Sprite>("Sample/absent"));
    m_Content.Add("atlases/Torn.atlas", "{}");
    m_Content.Add("atlases/Torn.png", "no picture");
    EXPECT_FALSE(Assets::Load<Sprite>("Torn/any"));
    // Both requests for the absent sprite leave one error between them. The torn atlas leaves two,
    // first for its picture and then for itself.
    EXPECT_THAT(m_Errors.Take(),
                ElementsAre(HasSubstr("Sample/absent"), HasSubstr("Torn.png"), HasSubstr("Torn.atlas")));
}

TEST_F(SceneDrawing, EveryShaderOfTheGameCompilesAndTheSpotlightLeavesAHole)
{
    // Large enough to fill the view even when the camera shows 100 units further down.
    SceneSprite& cover =
        Make(R"({"SceneSprite": {"Sprite": "Sample/blue", "Size": [200, 200]}})").Require<SceneSprite>();
    for (const ContentFile* file : ContentFiles::WithLabels({"materials"}, ".shader")) {
        cover.Effect = Assets::Load<Material>(file->Address);
        // A row that is black throughout would mean that the material drew nothing.
        EXPECT_NE(Row(0), "..........") << file->Name;
    }

    Camera::Main().Size = 50;
    cover.Effect = Assets::Load<Material>("Spotlight");
    cover.OwnMaterial().SetVector("_Center", {-40, -40, 0, 0});
    cover.OwnMaterial().SetFloat("_Silder", 22);
    // The view now starts at -45, so the samples lie 0, 10, 20 and 30 units from the centre of the
    // spotlight and so on. With 22, the first three fall into the hole and the fourth on its soft
    // rim.
    EXPECT_EQ(Row(0), "...?BBBBBB");
}

TEST_F(SceneDrawing, TheCameraFollowsInsideItsConfinerAndGlidesToACutScene)
{
    const Camera& camera = Camera::Main();
    SceneObject& root =
        Make(R"({"Viewpoint": {"Size": 6, "Follow": "Target", "Confiner": [-20, 0, 20, 4]}, "Children": [
        {"Name": "Target", "Position": [100, 100]},
        {"Name": "Movie", "Active": false, "Position": [0, 2], "Viewpoint": {"Size": 20, "BlendSeconds": 1}}]})");
    Testing::StepFrames();
    // The view is 12 units wide and high. In x it stops at the edge of the confiner, 20 - 6 = 14;
    // in y the confiner is only 4 high, so the camera takes its middle, 2.
    EXPECT_EQ(camera.Position, Vec2(14, 2));
    EXPECT_EQ(camera.ScreenToWorld({100, 25}), Vec2(20, -1));
    EXPECT_EQ(camera.WorldToScreen({20, -1}), Vec2(100, 25));

    root.At("Movie").SetActive(true);
    Testing::StepFrames(15);
    // Fifteen frames are half of the blend, and 13 is halfway from 6 to 20.
    EXPECT_NEAR(camera.Size, 13, 0.01);
    Testing::StepFrames(16);
    EXPECT_EQ(camera.Position, Vec2(0, 2));

    root.At("Movie").SetActive(false);
    Viewpoint& main = root.Require<Viewpoint>();
    main.IsConfinerEnabled = false;
    main.ShakeAmplitude = 0.5f;
    Testing::StepSeconds(1);
    // A shake of up to 0.5 on each axis moves the camera by at most the root of 0.5, about 0.707.
    EXPECT_THAT(glm::distance(camera.Position, {100, 100}), testing::AllOf(testing::Gt(0), testing::Lt(0.71)));
}

} // namespace
