/*
 * Times frames of a world filled with animated figures at random points of the camera's view. The
 * screen, camera, sprite data and resources are set up before the figures are created, and then
 * each step of the frame loop is measured together with the composing of its draw calls. Counts
 * and times go to the report, and a static object enters the run in the list of scenarios.
 */
#include "Scenario.h"
#include "battle/core/BattleWorld.h"
#include "config/Constant.h"
#include "config/sprites/SpriteSheetDatabase.h"
#include "engine/assets/Assets.h"
#include "engine/entities/Transforms.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/QuadBatch.h"
#include "engine/gfx/Sprite.h"
#include "engine/host/Screen.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Template.h"
#include "game/Game.h"
#include "render/SpriteTables.h"
#include "render/sprites/ReadOnlySpriteData.h"
#include "render/sprites/SpriteComponents.h"
#include "render/sprites/SpriteSheetAnimationSystem.h"
#include "render/sprites/SpriteSheetRenderSystem.h"

namespace Bench {
namespace {

using namespace Gloamrun;

constexpr int DefaultSprites = 10000;
constexpr float FrameSeconds = 1.0f / 30;

void AddFigures(World& world, const SpriteSheetDatabase& database, int count, uint32_t seed)
{
    JobRandom random(seed);
    const Box view = Camera::Main().View();
    for (int index = 0; index < count; ++index) {
        const Vec2 at{random.NextFloat(view.Min.x, view.Max.x), random.NextFloat(view.Min.y, view.Max.y)};
        const Entity figure = world.Create(PositionData{{at, at.y * Constant::YRatio}}, SpriteColor{Constant::White});
        world.AddAll<RotationData, ScaleData, WorldTransform, SpriteUv, SpriteMatrix, SpriteTransform>(figure);
        const auto& animators = database.SpriteSheetAnimators;
        // Animators are dealt out in turn: with 3 of them, figure 4 gets the one at index 1. The
        // list must not be empty, as the remainder divides by its size.
        SpriteSheetAnimationSystem::AddSpriteSheetAnimatorComponent(world, figure,
                                                                    &animators[index % animators.size()]);
    }
}

// Animated figures, all in view. A frame is the battle's systems and the batching, without the graphics device.
void RunSprites(const Options& options, Report& report)
{
    Screen::Resize({1080, 1920});
    Camera::Main().Size = 40;
    const auto database = Assets::Require<SpriteSheetDatabase>("Common/SpriteSheetDatabase");
    ReadOnlySpriteData::SpriteSheetDatabase = database.Get();
    ReadOnlySpriteData::BakeAnimators(database->SpriteSheetAnimators);
    Instantiate("Game/Resource");
    Game::InitCustomComponents();
    LoadUnitMaterial(*Game::Resource);

    World& world = BattleWorld();
    AddFigures(world, *database, options.Units > 0 ? options.Units : DefaultSprites, options.Seed);
    world.Profiling = options.Profile;

    Timings frames;
    Timings batching;
    for (int frame = 0; frame < options.Frames; ++frame) {
        frames.Measure([&batching] {
            FrameLoop::Step(FrameSeconds);
            // Measured inside the frame's own measurement, so the frame times include the
            // batching.
            batching.Measure(Renderer::Compose);
        });
    }
    if (options.Profile)
        fmt::print(stderr, "{}", world.ProfileReport(options.Frames));
    const auto& sprites = world.System<SpriteSheetRenderSystem>();
    report.Add("visible", static_cast<double>(sprites.VisibleCount()));
    report.Add("instanced_draws", static_cast<double>(sprites.Draws().size()));
    // Composes once more, outside the timings, just to count the calls.
    report.Add("draw_calls", static_cast<double>(Renderer::Compose().Calls().size()));
    report.Add("batching_ms", batching.Median());
    report.Add("frame_ms", frames.Median());
    // The default 900 frames put this at sorted index 855, with 44 samples after it.
    report.Add("frame_p95_ms", frames.Percentile(95));
    // Comes after the report, which still reads the render system and the renderer.
    FrameLoop::ShutDown();
}

const Scenario Sprites("sprites", RunSprites);

} // namespace
} // namespace Bench
