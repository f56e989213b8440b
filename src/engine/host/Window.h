#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/input/SystemEvents.h"

#include <memory>
#include <optional>

struct SDL_Window;

namespace Engine {

class GraphicsDevice;

// The game's resizable portrait window with its sound, and the loop that steps and draws frames in it.
class Window {
public:
    // Throws, with one line for the player, when there is no display to draw on.
    explicit Window(const char* title);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Returns when the player closes the window or the game asks to quit.
    void Run();

private:
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void SetInBackground(bool inBackground);
    void FitScreen();
    void ApplySettings();
    void Draw();

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    std::unique_ptr<GraphicsDevice> m_Device;
    std::optional<AudioDevice> m_Audio;
    WindowLayout m_Layout;
    std::optional<bool> m_VerticalSync;
    bool m_InBackground = false;
};

} // namespace Engine
