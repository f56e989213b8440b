#pragma once

#include "battle/core/BattleWorld.h"
#include "game/support/PlayerTest.h"

namespace Testing {

// A new player and a battle world whose sprites, particles, blood and sounds work as in the game.
class PresentationTest : public PlayerTest {
protected:
    PresentationTest();

    // A figure that stands and animates, but neither thinks nor walks.
    Engine::Entity AddFigure(const std::string& animator, Engine::Vec2 position);

    Engine::World& world;
};

// For fixtures of another base: adds the resource component and bakes the sprite tables. The configuration must be
// loaded.
void LoadPresentation();
// Only the resource service.
void LoadResources();

} // namespace Testing
