#pragma once

#include "engine/core/Math.h"

union SDL_Event;

namespace Engine {

// Where the screen lies in the window. The system measures the window in points, from the top left.
struct WindowLayout {
    Int2 Points{1, 1};
    Int2 Pixels{1, 1};
    int BarWidth = 0; // In pixels, left of the screen.

    Vec2 ToScreen(Vec2 point) const;
    Vec2 ToWindow(Vec2 pixel) const;
};

// Passes a mouse, touch, key or text event on to `Input`, and ignores any other.
void FeedSystemEvent(const SDL_Event& event, const WindowLayout& layout);

// Shows or hides the system's keyboard or input method, as `Input` was asked to.
void UpdateSystemTextEntry(const WindowLayout& layout);

} // namespace Engine
