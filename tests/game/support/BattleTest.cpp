/*
 * Gives each test a new battle world under fixed seeds, drives it by whole engine frames and
 * destroys it afterwards.
 */
#include "game/support/BattleTest.h"

#include "battle/core/TimeSystem.h"
#include "engine/host/Seeds.h"
#include "engine/scene/FrameLoop.h"

namespace Testing {
namespace {

Engine::World& MakeWorld()
{
    Engine::Seeds::Fix(1);
    Gloamrun::TimeSystem::Holds = {};
    Gloamrun::DestroyBattleWorld();
    return Gloamrun::BattleWorld();
}

} // namespace

BattleTest::BattleTest() : world(MakeWorld()) {}

BattleTest::~BattleTest()
{
    Gloamrun::DestroyBattleWorld();
}

void BattleTest::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        Engine::FrameLoop::Step(FrameSeconds);
}

bool BattleTest::StepUntil(const std::function<bool()>& condition, int maxFrames)
{
    // The condition is asked before each frame, so one that already holds costs none, and once
    // more for the result.
    for (int frame = 0; frame < maxFrames && !condition(); ++frame)
        Step();
    return condition();
}

} // namespace Testing
