#pragma once

#include "engine/core/Math.h"

namespace Engine {

// The surface that the game is shown on, in pixels from its bottom left. Without a window it is 1080 x 1920 until
// it is resized.
class Screen {
public:
    static Int2 Size();
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    static float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }

    // The part that no notch or system bar covers.
    static Box SafeArea();

    // For the host and for tests. The insets are the heights of the covered bands.
    static void Resize(Int2 size, int topInset = 0, int bottomInset = 0);
};

} // namespace Engine
