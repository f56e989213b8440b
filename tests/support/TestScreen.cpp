/*
 * Resizes the engine's screen for a test and puts the old size back afterwards, saves pictures on
 * request and counts the draw calls of a composed frame.
 */
#include "support/TestScreen.h"

#include "engine/gfx/QuadBatch.h"
#include "engine/gfx/Renderer.h"
#include "engine/host/Screen.h"

#include <cstdlib>
#include <ostream>

namespace Testing {

using namespace Engine;

TestScreen::TestScreen(Int2 size, int topInset) : m_SizeBefore(Screen::Size())
{
    Screen::Resize(size, topInset);
}

TestScreen::~TestScreen()
{
    Screen::Resize(m_SizeBefore);
}

void TestScreen::SaveIfWanted(const std::string& name)
{
    if (const char* folder = std::getenv("GLOAMRUN_SHOTS"))
        Capture().SavePng(std::filesystem::path(folder) / (name + ".png"));
}

size_t TestScreen::DrawCalls()
{
    return Renderer::Compose().Calls().size();
}

} // namespace Testing

// Googletest finds this by the argument's namespace, so it must stay in Engine. A failed
// comparison then shows red 255, green 128, blue 0 and alpha 255 as #ff8000ff.
void Engine::PrintTo(const Pixel& pixel, std::ostream* stream)
{
    *stream << fmt::format("#{:02x}{:02x}{:02x}{:02x}", pixel.R, pixel.G, pixel.B, pixel.A);
}
