/*
 * Brings up the game's services and a new player in a temporary data folder, lays a grid of walls,
 * and plays battle frames of a fixed length while timing them. The constructor must have run
 * before Start, since the level is set on services that it creates, and Start before FindSpot,
 * which reads the grid that Start lays. Play then steps the frame loop, and adds the timings,
 * counts and two hashes to the report. The battle world, the map and the frame loop are shared by
 * the whole process, so only one battle can be in use at a time.
 */
#include "HeadlessBattle.h"

#include "battle/ai/ActionHub.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/LevelSystem.h"
#include "battle/core/MapSystem.h"
#include "battle/movement/PathComponents.h"
#include "config/ConfigComponent.h"
#include "config/Constant.h"
#include "config/ReadOnlyVariableData.h"
#include "config/VariableDatabase.h"
#include "engine/entities/Transforms.h"
#include "engine/host/DataFolder.h"
#include "engine/host/Seeds.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Template.h"
#include "framework/core/Registry.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/utility/Random.h"
#include "game/CenterControlComponent.h"
#include "game/Game.h"
#include "game/ResourceComponent.h"
#include "levels/goals/GoalComponent.h"
#include "online/ServerComponent.h"
#include "player/UserData.h"
#include "render/SpriteTables.h"
#include "render/blood/ProxyParticleSystem.h"
#include "render/overlays/BubbleSystem.h"
#include "render/overlays/HpBarSystem.h"
#include "render/sprites/SpriteComponents.h"

#include <fmt/format.h>
#include <unistd.h>

#include <bit>

namespace Bench {

using namespace Gloamrun;

namespace {

// The step is the same however long a frame takes to compute, so a slow machine plays as much game
// time in each frame as a fast one.
constexpr float FrameSeconds = 1.0f / 30;

// The order matters. Game::Resource and Game::Config are used only after both Init calls, and the
// sprite tables and the read-only variables are made from the configuration, so they come after it
// is loaded.
void StartServices()
{
    Instantiate("Framework/Services");
    Instantiate("Game/Resource");
    Service<LocalizationComponent>().SetLanguage(Language::English);
    Service<LocalizationComponent>().LoadLanguageDictionary();
    SceneObject& services = SceneObject::Create("Game");
    services.Add<ConfigComponent>();
    services.Add<ServerComponent>();
    services.Add<GoalComponent>();
    services.Add<CenterControlComponent>();
    Game::InitBuiltinComponents();
    Game::InitCustomComponents();
    Game::Resource->Launcher();

    Game::Config->LoadLocConfig();
    Game::Config->LoadCommonConfig();
    FrameLoop::Step(FrameSeconds);
    BakeSpriteTables(*Game::Config);
    ReadOnlyVariableData::Create(*Game::Config->Get<VariableDatabase>());
}

void MakeNewPlayer()
{
    UserData& player = UserData::Instance();
    player.InitData();
    player.Update();
    player.IncrementalUpdateSkinData();
}

// FNV-1a, a word at a time, over every unit's position, health and action.
std::string StateHash(World& world)
{
    uint64_t hash = 0xCBF29CE484222325;
    // Each value is mixed into the result of those before it, so the order of the units counts as
    // well as their values. Floats go in by their bits: the smallest difference shows, and even 0
    // and -0 differ. The cast compiles only for values of four bytes.
    const auto mix = [&hash](auto value) { hash = (hash ^ std::bit_cast<uint32_t>(value)) * 0x100000001B3; };
    // Things that have health but no UnitData, or that lack one of the three components, are left
    // out.
    world.Query<const PositionData, const HPData, const ActionHub>().All<UnitData>().ForEach(
        [&mix](const PositionData& position, const HPData& health, const ActionHub& action) {
            mix(position.Value.x);
            mix(position.Value.y);
            mix(health.Hp.CurrentValue);
            mix(action.CurrentActionType);
        });
    return fmt::format("{:016x}", hash);
}

// FNV-1a over what the bubbles and emojis show, frame after frame, and the count of entities in each frame: a bubble
// or an emoji that shows a frame longer or shorter on some threads changes it, though the battle and the last frame
// may end alike.
class ShownHash {
public:
    void Add(World& world)
    {
        // The count goes in first, so that even a frame without bubbles or emojis changes the
        // hash.
        Mix(world.EntityCount());
        world.Query<const BubbleData, const SpriteUv, const PositionData>().ForEach(
            [this](const BubbleData&, const SpriteUv& uv, const PositionData& position) { Mix(uv, position); });
        world.Query<const EmojiData, const SpriteUv, const PositionData>().ForEach(
            [this](const EmojiData&, const SpriteUv& uv, const PositionData& position) { Mix(uv, position); });
    }

    std::string Text() const { return fmt::format("{:016x}", m_Hash); }

private:
    void Mix(auto value) { m_Hash = (m_Hash ^ std::bit_cast<uint32_t>(value)) * 0x100000001B3; }

    // Takes one value of the sprite's four-part description, the width of its quad, and the place.
    // The rest of the sprite's data has no effect on the hash.
    void Mix(const SpriteUv& uv, const PositionData& position)
    {
        Mix(uv.QuadScale.x);
        Mix(position.Value.x);
        Mix(position.Value.y);
    }

    uint64_t m_Hash = 0xCBF29CE484222325;
};

} // namespace

// The process number in the folder's name keeps runs that go on at the same time apart.
HeadlessBattle::HeadlessBattle(const Options& options)
    : Random(JobRandom().ForIndex(static_cast<int>(options.Seed))),
      m_Options(options),
      m_DataFolder(std::filesystem::temp_directory_path() / fmt::format("gloamrun-bench-{}", getpid()))
{
    // This must come before the services and the player are made, so that what they look up
    // through DataFolder is already the temporary folder.
    DataFolder::Override(m_DataFolder);
    Seeds::Fix(options.Seed);
    StartServices();
    MakeNewPlayer();
    // The world and the game's own generator are seeded last, so numbers drawn during the start
    // don't shift those of the battle.
    BattleWorld().Reseed(options.Seed);
    Utility::Random::SetSeed(static_cast<int>(options.Seed));
}

HeadlessBattle::~HeadlessBattle()
{
    // The loop is shut down while the folder still exists, and only then is the folder removed.
    // The error code overload keeps a failed removal from throwing out of the destructor.
    FrameLoop::ShutDown();
    std::error_code ignored;
    std::filesystem::remove_all(m_DataFolder, ignored);
}

void HeadlessBattle::Start(int size, const std::function<bool(Int2)>& isWall, Vec2 lowerLeft)
{
    // The predicate may draw random numbers, as the town's does, so the walls depend on the state
    // of the generator at this call.
    const Grid<GridNode> grid(size, size, 1, {lowerLeft, 0}, [&isWall](const auto&, int x, int y) {
        GridNode node(x, y);
        node.IsWalkable = !isWall({x, y});
        node.Cost = node.IsWalkable ? 0 : Constant::BlockCost;
        return node;
    });
    // Both grids are set from the same one, so that path finding and walls agree at the start.
    MapSystem::SetPathFindingGrid(grid);
    MapSystem::SetWallGrid(grid);
    MapSystem::MapSize = grid.GetArea();

    // The humans start fights, nobody calls the police, and time never runs out.
    m_Level.DefaultAlertValue = 1;
    m_Level.GoldStage = m_Level.SliverStage = m_Level.CopperStage = std::nullopt;
    // The goal component gets a pointer into this object, so the battle has to outlive every frame
    // that is played on its level.
    Game::Goal->LevelDataConfig = &m_Level;

    World& world = BattleWorld();
    world.System<ProxyParticleSystem>().Reset();
    world.System<LevelSystem>().ResetBattle(m_Level);
    CenterControlComponent::SetGameSystemStatus(true);
    CenterControlComponent::IsLevelStart = true;
    world.System<BubbleSystem>().Enabled = world.System<HpBarSystem>().Enabled = !m_Options.WithoutOverlays;
}

// Draws cells until one fits. With 15% walls that takes about 1.2 tries, but a narrow test takes
// more, and if no open cell passes, the loop never ends: callers must leave at least one.
Vec3 HeadlessBattle::FindSpot(const std::function<bool(Int2)>& isWanted)
{
    const Grid<GridNode>& grid = MapSystem::PathFindingGrid;
    for (;;) {
        const Int2 cell{Random.NextInt(grid.Width), Random.NextInt(grid.Height)};
        if (grid.GetGridObject(cell).IsWalkable && (!isWanted || isWanted(cell)))
            return {grid.GetCellCenter(cell), 0};
    }
}

void HeadlessBattle::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        FrameLoop::Step(FrameSeconds);
}

void HeadlessBattle::Play(Report& report, const std::function<void()>& beforeFrame)
{
    World& world = BattleWorld();
    world.Profiling = m_Options.Profile;
    Timings frames;
    int paths = 0;
    ShownHash shown;
    for (int frame = 0; frame < m_Options.Frames; ++frame) {
        frames.Measure([&beforeFrame] {
            beforeFrame();
            FrameLoop::Step(FrameSeconds);
        });
        // Counted after every frame, outside the timing. An entity that still carries the
        // component in the next frame is counted again.
        paths += world.Query<const PathFindingSuccess>().Count();
        shown.Add(world);
    }

    // The profile goes to standard output, ahead of the report that main prints there.
    if (m_Options.Profile)
        fmt::print("{}", world.ProfileReport(m_Options.Frames));
    report.Add("median_ms", frames.Median());
    report.Add("p99_ms", frames.Percentile(99));
    report.Add("median_cpu_ms", frames.MedianProcessorTime());
    report.Add("kills", LevelSystem::DeadCount);
    report.Add("paths", paths);
    report.Add("entities", world.EntityCount());
    // The state is hashed once, after the last frame, whereas the shown hash has been growing with
    // every frame. Two runs that end alike can therefore still differ in the second.
    report.Add("state_hash", StateHash(world));
    report.Add("shown_hash", shown.Text());
}

} // namespace Bench
