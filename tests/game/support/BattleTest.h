#pragma once

#include "battle/core/BattleWorld.h"
#include "support/LoggedErrors.h"

#include <gtest/gtest.h>

#include <functional>

namespace Testing {

// A fresh battle world with all the game's systems, fixed seeds and a running clock. Any logged error, such as an
// exception in a system, fails the test.
class BattleTest : public testing::Test {
protected:
    static constexpr float FrameSeconds = 1.0f / 30;

    BattleTest();
    ~BattleTest() override;

    // Runs whole frames of the game, so routines and loads go on too.
    void Step(int frames = 1);
    // Steps until the condition holds, and tells whether it came to that.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, int maxFrames = 900);

    LoggedErrors errors;
    Engine::World& world;
};

} // namespace Testing
