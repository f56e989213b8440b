#pragma once

#include "engine/gfx/Picture.h"

#include <memory>

namespace Engine {

// Takes pictures of the game without a display. The graphics driver is loaded for the first one.
class Offscreen {
public:
    Offscreen();
    ~Offscreen();

    // What a window of the screen's size would show now. Throws when there is no driver to draw with.
    Picture Capture();

private:
    class Context;
    std::unique_ptr<Context> m_Context;
};

// What the screen shows now, with a window or without one.
Picture CaptureScreen();

} // namespace Engine
