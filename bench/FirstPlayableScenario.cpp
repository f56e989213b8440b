#include "../tests/game/support/Shortcuts.h"
#include "Scenario.h"
#include "battle/core/LevelSystem.h"
#include "config/Constant.h"
#include "engine/core/Time.h"
#include "engine/host/DataFolder.h"
#include "engine/host/Offscreen.h"
#include "engine/host/Screen.h"
#include "engine/host/Seeds.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "game/CenterControlComponent.h"
#include "game/DebugTools.h"
#include "game/LandScene.h"
#include "game/Start.h"
#include "levels/goals/GoalComponent.h"
#include "player/UserData.h"

#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace Bench {
namespace {

using namespace Gloamrun;
namespace Shortcuts = Testing::Shortcuts;

constexpr float FrameSeconds = 1.0f / 30;
constexpr int DefaultUnitsOfEachSide = 1000;
constexpr int MostFramesOnTheWay = 30 * 300;

void StepUntil(const std::function<bool()>& condition, const std::string& whatFor)
{
    for (int frame = 0; !condition(); ++frame) {
        if (frame == MostFramesOnTheWay)
            throw std::runtime_error("the game never reached " + whatFor);
        FrameLoop::Step(FrameSeconds);
    }
}

// The real game from its start, drawn in a phone's window by whatever driver there is: how long it takes to make the
// login screen, and then a battle in the prison with the debug console's crowd of each side.
void RunFirstPlayable(const Options& options, Report& report)
{
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / fmt::format("gloamrun-bench-{}", getpid());
    DataFolder::Override(data);
    Seeds::Fix(options.Seed);
    Screen::Resize({540, 960});
    Offscreen offscreen;

    const auto start = std::chrono::steady_clock::now();
    StartGame();
    StepUntil([] { return SceneObject::FindOfType<LandScene>() != nullptr; }, "the login screen");
    offscreen.Capture();
    const std::chrono::duration<double, std::milli> toLogin = std::chrono::steady_clock::now() - start;
    report.Add("login_screen_ms", toLogin.count());

    // A new player's first battle is the prison, whose story waits for taps before the battle starts; the story is
    // taken as told, as after a first win.
    Shortcuts::LogIn(StepUntil, [] {
        UserData::Instance().HasSawOpening = true;
        UserData::Instance().LevelEventCompleteTrigger(GoalComponent::PrisonLevelId, TriggerTime::OnEnter);
    });
    StepUntil([] { return CenterControlComponent::IsLevelStart; }, "the battle");
    const int units = options.Units > 0 ? options.Units : DefaultUnitsOfEachSide;
    DebugSpawnUnit(units, Constant::HumanTeamId, 0);
    DebugSpawnUnit(units, Constant::PlayerZombieTeamId, Constant::DefaultZombieUnitId);

    Timings frames;
    for (int frame = 0; frame < options.Frames; ++frame) {
        frames.Measure([&offscreen] {
            FrameLoop::Step(FrameSeconds);
            offscreen.Capture();
        });
    }
    report.Add("units_at_end", LevelSystem::ZombieCount + LevelSystem::EnemyCount);
    report.Add("median_ms", frames.Median());
    report.Add("p99_ms", frames.Percentile(99));
    report.Add("median_fps", 1000 / frames.Median());

    FrameLoop::ShutDown();
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
}

const Scenario FirstPlayable("first-playable", RunFirstPlayable);

} // namespace
} // namespace Bench
