#pragma once

#include "engine/gfx/Picture.h"
#include "engine/host/Offscreen.h"

#include <iosfwd>
#include <string>

namespace Testing {

// Gives the screen a size for as long as it lives, and takes pictures of it without a display.
class TestScreen {
public:
    explicit TestScreen(Engine::Int2 size = {1080, 1920}, int topInset = 0);
    ~TestScreen();

    Engine::Picture Capture() { return m_Offscreen.Capture(); }

    // Writes <name>.png into the folder that GLOAMRUN_SHOTS names; without that variable it draws nothing.
    void SaveIfWanted(const std::string& name);

    static size_t DrawCalls();

private:
    Engine::Int2 m_SizeBefore;
    Engine::Offscreen m_Offscreen;
};

} // namespace Testing

namespace Engine {
void PrintTo(const Pixel& pixel, std::ostream* stream);
}
