/*
 * Opens an SDL window with an OpenGL ES context and runs the game's frames in it. Each turn of the
 * loop fits the screen to the window, handles the waiting events, steps the game, applies the run
 * settings, draws and then sleeps until the next frame is due. The layout is measured before the
 * events are handled, because they are fed on together with it. Handlers only note whether the
 * window is in the background, and the loop decides from that what to skip.
 */
#include "engine/host/Window.h"

#include "engine/gfx/Camera.h"
#include "engine/gfx/GraphicsDevice.h"
#include "engine/gfx/Renderer.h"
#include "engine/host/Host.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/SystemEvents.h"
#include "engine/scene/FrameLoop.h"

#include <SDL.h>
#include <fmt/format.h>

#include <chrono>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>

namespace Engine {

namespace {

using Clock = std::chrono::steady_clock;

constexpr Int2 Proportions{9, 16};
constexpr int PreferredScale = 60;
constexpr int SmallestScale = 20;

[[noreturn]] void Fail(std::string_view what)
{
    throw std::runtime_error(fmt::format("Cannot open a window: {}.", what));
}

void StartVideo()
{
    // Otherwise SDL would report a finger a second time, as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that focuses the window reach the game as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    // Looking for a Wayland display where there is none prints an error of its own.
    if (!SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("XDG_RUNTIME_DIR"))
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_DEFAULT);

    // Left to itself, SDL falls back on a driver that shows nothing.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || SDL_GetCurrentVideoDriver() == std::string_view("offscreen"))
        Fail("no display was found");
    // SDL can switch text input on together with video, so it is switched off until a field asks
    // for it.
    SDL_StopTextInput();
}

Int2 StartingSize()
{
    constexpr int RoomForTitleBar = 64;
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return Proportions * PreferredScale;
    // Whole steps of 9 x 16 keep the proportions exact. A usable height of 800 gives (800 - 64) /
    // 16 = 46, so 414 x 736; a height of 1080 gives 63, which is held to 60, so 540 x 960.
    return Proportions * std::clamp((desktop.h - RoomForTitleBar) / Proportions.y, SmallestScale, PreferredScale);
}

Clock::duration FrameDuration()
{
    // Read anew for each frame, so a changed rate counts at once. A rate of 50 gives 20 ms; zero
    // or less falls back on the target rate.
    const int rate = Host::Settings().FrameRate;
    return Clock::duration(std::chrono::seconds(1)) / (rate > 0 ? rate : Time::TargetFrameRate);
}

} // namespace

Window::Window(const char* title)
{
    StartVideo();
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    // The driver stays loaded until the process ends, since it does not free everything when it is unloaded.
    if (SDL_GL_LoadLibrary(nullptr) != 0)
        Fail(SDL_GetError());

    const Int2 size = StartingSize();
    m_Window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    m_Context = m_Window ? SDL_GL_CreateContext(m_Window) : nullptr;
    if (!m_Context)
        Fail(SDL_GetError());
    SDL_SetWindowMinimumSize(m_Window, Proportions.x * SmallestScale, Proportions.y * SmallestScale);
    // Creating the context also made it current, which the device's GL calls depend on.
    m_Device = std::make_unique<GraphicsDevice>();
    m_Audio.emplace();
    FitScreen();
}

Window::~Window()
{
    // The device goes first, while the context that its GL objects belong to still exists.
    m_Device.reset();
    SDL_GL_DeleteContext(m_Context);
    SDL_DestroyWindow(m_Window);
}

void Window::Run()
{
    // Set one frame back, so that the first step gets about a frame's time instead of none.
    Clock::time_point lastFrame = Clock::now() - FrameDuration();
    Clock::time_point nextFrame = Clock::now();
    while (!FrameLoop::IsQuitRequested()) {
        FitScreen();
        for (SDL_Event event; SDL_PollEvent(&event);)
            Handle(event);

        if (!m_InBackground || Host::Settings().RunInBackground) {
            // The last time moves only with a step, so the first step after a pause is given all
            // the time since the one before it.
            const Clock::time_point now = Clock::now();
            FrameLoop::Step(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
        }
        ApplySettings();
        if (!m_InBackground)
            Draw();

        // A late frame is not made up for by hurrying the next ones.
        nextFrame = std::max(nextFrame + FrameDuration(), Clock::now());
        // With 20 ms frames, one due at 120 ms but finished at 125 starts the next at once, and
        // the one after that is due at 145.
        std::this_thread::sleep_until(nextFrame);
    }
}

void Window::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        // This only asks; the loop goes on until the frame loop reports a quit.
        return Host::RequestClose();
    case SDL_APP_WILLENTERBACKGROUND:
        return SetInBackground(true);
    case SDL_APP_DIDENTERFOREGROUND:
        return SetInBackground(false);
    case SDL_WINDOWEVENT:
        return HandleWindowEvent(event.window.event);
    default:
        return FeedSystemEvent(event, m_Layout);
    }
}

void Window::HandleWindowEvent(int kind)
{
    switch (kind) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return FrameLoop::NotifyFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // A finger or button lifted while another window has the focus may go unreported, so the
        // touches are ended here.
        Input::FeedCancelTouches();
        return FrameLoop::NotifyFocus(false);
    case SDL_WINDOWEVENT_MINIMIZED:
        return SetInBackground(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        return SetInBackground(false);
    }
}

// Several events can report the same change, such as restoring and then maximizing, so the game is
// notified only when the state really differs.
void Window::SetInBackground(bool inBackground)
{
    if (std::exchange(m_InBackground, inBackground) != inBackground)
        FrameLoop::NotifyBackground(inBackground);
}

// A taller window is a taller phone. A wider one gets a bar on each side, since the game is laid out for portrait.
void Window::FitScreen()
{
    // On high-density displays the window's size in points is smaller than its drawable size in
    // pixels, so both are kept.
    SDL_GetWindowSize(m_Window, &m_Layout.Points.x, &m_Layout.Points.y);
    SDL_GL_GetDrawableSize(m_Window, &m_Layout.Pixels.x, &m_Layout.Pixels.y);
    const Int2 pixels = m_Layout.Pixels;
    // A drawable of 1600 x 900 gives min(1600, 900 * 9 / 16) = 506 pixels of width and bars of
    // 547. One of 1080 x 2400 keeps its full 1080 and has no bars.
    Screen::Resize({std::min(pixels.x, pixels.y * Proportions.x / Proportions.y), pixels.y});
    m_Layout.BarWidth = (pixels.x - Screen::Width()) / 2;
}

void Window::ApplySettings()
{
    const Host::RunSettings& settings = Host::Settings();
    if (settings.KeepAwake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
    // The remembered value starts empty, which differs from both true and false, so the first call
    // sets the interval in any case.
    if (std::exchange(m_VerticalSync, settings.VerticalSync) != settings.VerticalSync)
        SDL_GL_SetSwapInterval(settings.VerticalSync ? 1 : 0);
    UpdateSystemTextEntry(m_Layout);
}

void Window::Draw()
{
    m_Device->Draw(Renderer::Compose(), Screen::Size(), Camera::Main().Background, m_Layout.BarWidth);
    SDL_GL_SwapWindow(m_Window);
}

} // namespace Engine
