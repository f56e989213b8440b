#pragma once

#include "config/ConfigComponent.h"
#include "framework/support/FrameworkTest.h"
#include "game/Game.h"
#include "game/support/Shortcuts.h"
#include "player/UserData.h"

namespace Testing {

// The whole game as a player starts it, on a screen of the design size and without drawing. A test begins during the
// splash, and skips on from there.
class GameTest : public FrameworkTest {
protected:
    GameTest();
    ~GameTest() override;

    // Shortcuts.h says what each does to the player.
    static void LogIn(const std::function<void()>& prepare = {}) { Shortcuts::LogIn(WaitUntil, prepare); }
    static void SkipToPrison() { Shortcuts::ToPrison(WaitUntil); }
    static void SkipToBase() { Shortcuts::ToBase(WaitUntil); }
    static void SkipToMap() { Shortcuts::ToMap(WaitUntil); }
    static void SkipToLevel(int levelId) { Shortcuts::ToLevel(WaitUntil, levelId); }
    static std::string Place() { return Shortcuts::CurrentPlace(); }
    static void WaitToBeAt(const std::string& place);

    // Quits and starts again in the same data folder.
    void Restart(Engine::TimeSpan absence = {});
    // Dies without a word, as a killed process, and starts again in the same data folder.
    void RestartKilled();

    // A real touch, and the frame after it.
    static void TapWorld(Engine::Vec2 point);
    // Whether any label that shows contains the text.
    static bool Says(std::string_view text);

    static Gloamrun::UserData& Player() { return Gloamrun::UserData::Instance(); }

    template <class Database>
    static const Database& Config()
    {
        return *Gloamrun::Game::Config->Get<Database>();
    }

private:
    static void WaitUntil(const std::function<bool()>& condition, const std::string& whatFor);
};

} // namespace Testing
