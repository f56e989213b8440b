#pragma once

#include "engine/widgets/Rect.h"
#include "framework/localization/Language.h"
#include "game/support/PlayerTest.h"
#include "support/TestScreen.h"
#include "ui/core/Dialog.h"
#include "ui/core/Windows.h"

namespace Testing {

// A new player with the HUD and the loading cover on a screen of the design size, and a finger to play it with.
// A path's first name may lie at any depth, and so may each further one: "TipDialog/Button0".
class HudTest : public PlayerTest {
protected:
    HudTest();
    ~HudTest() override;

    static Gloamrun::Main& Hud() { return *Gloamrun::Game::MainHUD(); }

    // Both wait until it has faded or slid in.
    template <class T, class... Data>
    static T& Open(Data... data)
    {
        Engine::Handle<T> dialog;
        Gloamrun::Dialog::OpenDialog<T>(data..., Remember(dialog));
        StepSeconds(SettleSeconds);
        return *dialog;
    }

    template <class T>
    static T& OpenWindow()
    {
        Engine::Handle<T> window;
        Gloamrun::Windows::OpenWindowsAsync<T>(Remember(window));
        StepSeconds(SettleSeconds);
        return *window;
    }

    // The last active object of that path, which is the one in front. `The` throws when there is none.
    static Engine::SceneObject* FindShown(std::string_view path);
    static bool Shows(std::string_view path) { return FindShown(path) != nullptr; }
    template <class T = Engine::Rect>
    static T& The(std::string_view path)
    {
        return RequireShown(path).Require<T>();
    }
    // The first text at or below it.
    static std::string TextOf(std::string_view path);

    // Real touches, so a covered or locked control does not answer. A tap also runs the frame after it.
    static void Tap(std::string_view path);
    static void Press(std::string_view path);
    static void Lift();

    static void UseLanguage(QuorvexFramework::Language language);
    // Fails on a shown text that overflows or shows a key. Writes <name>.png when GLOAMRUN_SHOTS names a folder.
    void Photograph(const std::string& name);

    TestScreen Display;

private:
    static constexpr double SettleSeconds = 0.5;

    template <class T>
    static Engine::Callback<T&> Remember(Engine::Handle<T>& handle)
    {
        return {Engine::Forever, [&handle](T& opened) { handle = opened; }};
    }

    static Engine::SceneObject& RequireShown(std::string_view path);
};

} // namespace Testing
