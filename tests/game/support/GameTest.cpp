/*
 * Boots the real game for a test and tears it down again, and turns waits and touches into stepped
 * frames. Both restarts end in `Game::Start`, like the constructor, after the old session is taken
 * apart.
 */
#include "game/support/GameTest.h"

#include "battle/core/BattleWorld.h"
#include "engine/gfx/Camera.h"
#include "engine/host/Calendar.h"
#include "engine/input/Input.h"
#include "engine/scene/FrameLoop.h"
#include "engine/widgets/Label.h"

namespace Testing {

using namespace Gloamrun;

GameTest::GameTest() : FrameworkTest("FirstScene")
{
    Game::Start();
}

GameTest::~GameTest()
{
    DestroyBattleWorld();
}

void GameTest::Restart(TimeSpan absence)
{
    FrameLoop::ShutDown();
    DestroyBattleWorld();
    UserData::Dispose();
    // The clock moves while no game runs, so the new session is the first to see the absence.
    Calendar::Advance(absence);
    FrameworkTest::Restart();
    Game::Start();
}

void GameTest::RestartKilled()
{
    FrameLoop::ShutDown(true);
    Restart();
}

void GameTest::WaitToBeAt(const std::string& place)
{
    WaitUntil([&] { return Place() == place; }, "the " + place);
}

void GameTest::TapWorld(Vec2 point)
{
    // Worked out once, so the release lands where the touch began even if the camera moves in
    // between.
    const Vec2 pixel = Camera::Main().WorldToScreen(point);
    Input::FeedTouchDown(0, pixel);
    StepFrames();
    Input::FeedTouchUp(0, pixel);
    StepFrames(2);
}

bool GameTest::Says(std::string_view text)
{
    return std::ranges::any_of(SceneObject::FindAllOfType<Label>(),
                               [&](const Label* label) { return label->Text().find(text) != std::string::npos; });
}

void GameTest::WaitUntil(const std::function<bool()>& condition, const std::string& whatFor)
{
    if (!StepUntil(condition))
        throw std::runtime_error(fmt::format("Waited in vain for {}; the place is {}", whatFor, Place()));
}

} // namespace Testing
