/*
 * Fills a scene with ground tiles, black quads and instanced sprites at random places, then times
 * two things in each frame: composing the draw list, and capturing the frame offscreen. The window
 * and the camera are set up first, because the random places are scaled by the camera's extents.
 * All the scenery is built before the first timed frame and stays as it is, so the frames repeat
 * the same work.
 */
#include "Scenario.h"
#include "engine/assets/Assets.h"
#include "engine/gfx/Atlas.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/DynamicMesh.h"
#include "engine/gfx/InstancedQuads.h"
#include "engine/gfx/QuadBatch.h"
#include "engine/gfx/TileLayer.h"
#include "engine/host/Offscreen.h"
#include "engine/host/Screen.h"
#include "engine/scene/SceneObject.h"

#include <random>

namespace Bench {
namespace {

using namespace Engine;

constexpr int DefaultUnits = 2000;
constexpr int Stains = 15000;
constexpr int GroundCells = 64;
constexpr Vec2 FigureSize{1, 1.4f};

void LayGround(const Asset<Sprite>& tile)
{
    TileLayer& ground = SceneObject::Create("Ground").Add<TileLayer>();
    // The division is between whole numbers, so an odd GroundCells would lose half a cell here; 64
    // gives -32.
    ground.Object().SetPosition(Vec3{-GroundCells / 2, -GroundCells / 2, 10});
    ground.Resize({GroundCells, GroundCells});
    // Cells are numbered row by row: cell 130 is column 2 of row 2, since 130 = 2 * 64 + 2.
    for (int cell = 0; cell < GroundCells * GroundCells; ++cell)
        ground.SetTile({cell % GroundCells, cell / GroundCells}, tile);
}

// A desktop window full of ground, stains and figures, all in view. A frame includes reading its pixels back.
void RunDrawing(const Options& options, Report& report)
{
    Screen::Resize({540, 960});
    Camera::Main().Size = 14;
    std::minstd_rand generator(options.Seed);
    const auto somewhere = [&generator] {
        std::uniform_real_distribution<float> across(-1, 1);
        // A braced list is evaluated from left to right, so x takes its number before y and a seed
        // gives the same places every time.
        return Vec2{across(generator), across(generator)} * Camera::Main().HalfExtents();
    };

    const Asset<Atlas> atlas = Assets::Require<Atlas>("World");
    // Whichever sprite the atlas lists first will do, but there must be one, since begin() is
    // dereferenced. Ground and figures share it.
    const Asset<Sprite> sprite = atlas->Find(atlas->Sprites().begin()->first);
    LayGround(sprite);

    DynamicMesh& stains = SceneObject::Create("Stains").Add<DynamicMesh>();
    stains.Object().SetPosition(Vec3{0, 0, 5});
    for (int stain = 0; stain < Stains; ++stain)
        stains.Quads.push_back(Quad::From(Box::FromCenter(somewhere(), {0.15f, 0.15f}), {}, Color::Black()));

    InstancedQuads figures;
    const auto material = std::make_shared<Material>();
    material->SetTexture(Material::MainTexture, atlas->Image());
    figures.Effect = material;
    for (int unit = 0; unit < (options.Units > 0 ? options.Units : DefaultUnits); ++unit) {
        const Vec2 position = somewhere();
        // The depth follows the height in the view: a figure at y = 5 gets 0.5. The stains lie at
        // 5 and the ground at 10.
        figures.Instances.push_back(
            {Affine::From(position, 0, FigureSize), position.y / 10, {sprite->Uv().Size(), sprite->Uv().Min}});
    }

    Offscreen offscreen;
    Timings composing;
    Timings drawing;
    for (int frame = 0; frame < options.Frames; ++frame) {
        composing.Measure(Renderer::Compose);
        drawing.Measure([&offscreen] { offscreen.Capture(); });
    }
    report.Add("units", static_cast<double>(figures.Instances.size()));
    // This composes once more, after the timed loop, just to count the calls, so it adds nothing
    // to either median.
    report.Add("draw_calls", static_cast<double>(Renderer::Compose().Calls().size()));
    report.Add("compose_ms", composing.Median());
    report.Add("frame_ms", drawing.Median());
    report.Add("frame_p95_ms", drawing.Percentile(95));
}

const Scenario Drawing("drawing", RunDrawing);

} // namespace
} // namespace Bench
