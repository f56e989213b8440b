#pragma once

#include "config/ConfigComponent.h"
#include "framework/support/FrameworkTest.h"
#include "game/Game.h"

namespace Testing {

// Runs the framework's services with the game's real configuration loaded and the shortcuts of `Game` filled.
class ConfiguredTest : public FrameworkTest {
protected:
    ConfiguredTest();

    template <class Database>
    static const Database& Config()
    {
        return *Gloamrun::Game::Config->Get<Database>();
    }

    // Quits and starts again in the same data folder, reading any content that the test has added.
    void Restart();
};

// For fixtures of another base. The framework's services must be running.
void LoadConfiguration();

} // namespace Testing
