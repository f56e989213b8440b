/*
 * Draws the current frame without a window and reads it back as a picture, using EGL on Mesa's
 * surfaceless platform. Offscreen creates its context at the first capture and keeps it for later
 * ones; the context supplies a device bound to a surface of the screen's size. CaptureScreen
 * prefers a graphics device that already exists.
 */
#include "engine/host/Offscreen.h"

#include "engine/gfx/Camera.h"
#include "engine/gfx/GraphicsDevice.h"
#include "engine/gfx/Renderer.h"
#include "engine/host/Screen.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

#include <optional>
#include <stdexcept>
#include <utility>

namespace Engine {

namespace {

void Require(bool succeeded, const char* what)
{
    if (!succeeded)
        throw std::runtime_error(fmt::format("Cannot draw without a display: no {} (EGL {:#x}).", what, eglGetError()));
}

// Stays open until the process ends, since the driver does not free everything when it is unloaded.
EGLDisplay OpenDisplay()
{
    const EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    // Also catches a display that was not found, since eglInitialize fails on it.
    Require(eglInitialize(display, nullptr, nullptr), "graphics driver");
    return display;
}

EGLConfig ChooseConfig(EGLDisplay display)
{
    // clang-format off
    constexpr EGLint Wanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
        EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
        EGL_STENCIL_SIZE, 8,
        EGL_NONE,
    };
    // clang-format on
    EGLConfig config = nullptr;
    EGLint count = 0;
    // EGL reports success even when nothing matches, so the count is checked too.
    Require(eglChooseConfig(display, Wanted, &config, 1, &count) && count == 1, "pixel format");
    return config;
}

Picture DrawAndRead(GraphicsDevice& device)
{
    device.Draw(Renderer::Compose(), Screen::Size(), Camera::Main().Background);
    return device.ReadPixels(Screen::Size());
}

} // namespace

class Offscreen::Context {
public:
    Context()
    {
        constexpr EGLint Version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        m_Context = eglCreateContext(m_Display, m_Config, EGL_NO_CONTEXT, Version);
        Require(m_Context != EGL_NO_CONTEXT, "OpenGL ES 3 context");
    }

    ~Context()
    {
        // The device goes first, while the context is still current for releasing its OpenGL
        // objects. The context is then detached, because EGL puts off destroying what is current.
        m_Device.reset();
        eglMakeCurrent(m_Display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroySurface(m_Display, m_Surface);
        eglDestroyContext(m_Display, m_Context);
    }

    // A pbuffer cannot be resized, so another size needs a new surface. The context and the device
    // stay, and with them what was uploaded.
    GraphicsDevice& DeviceFor(Int2 size)
    {
        if (size != m_Size) {
            const EGLint wanted[] = {EGL_WIDTH, size.x, EGL_HEIGHT, size.y, EGL_NONE};
            const EGLSurface surface = eglCreatePbufferSurface(m_Display, m_Config, wanted);
            Require(surface != EGL_NO_SURFACE && eglMakeCurrent(m_Display, surface, surface, m_Context), "surface");
            // The old surface goes once the new one is current. m_Size changes last, so a size
            // that failed is tried again.
            eglDestroySurface(m_Display, std::exchange(m_Surface, surface));
            m_Size = size;
        }
        // Needs a current context; m_Size starts at 0 x 0, so the first real size has bound one
        // above.
        return m_Device ? *m_Device : m_Device.emplace();
    }

private:
    // The configuration is chosen from the display, so these two must stay in this order.
    EGLDisplay m_Display = OpenDisplay();
    EGLConfig m_Config = ChooseConfig(m_Display);
    EGLContext m_Context = EGL_NO_CONTEXT;
    EGLSurface m_Surface = EGL_NO_SURFACE;
    Int2 m_Size{};
    std::optional<GraphicsDevice> m_Device;
};

// Defined here, where Context is a complete type, as unique_ptr needs for deleting it.
Offscreen::Offscreen() = default;

Offscreen::~Offscreen() = default;

Picture Offscreen::Capture()
{
    if (!m_Context)
        m_Context = std::make_unique<Context>();
    return DrawAndRead(m_Context->DeviceFor(Screen::Size()));
}

Picture CaptureScreen()
{
    GraphicsDevice* device = GraphicsDevice::Existing();
    // The temporary Offscreen takes its context down again after one picture, so for repeated
    // captures it is cheaper to keep one.
    return device ? DrawAndRead(*device) : Offscreen().Capture();
}

} // namespace Engine
