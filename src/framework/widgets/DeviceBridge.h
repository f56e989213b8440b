#pragma once

#include "framework/Framework.h"

#include <functional>

namespace QuorvexFramework {

// What the framework's widgets need of the device. The game, which knows the device, fills it in.
struct DeviceBridge {
    // The height in pixels of the notch or status bar. Until it is replaced, it goes by the screen's safe area.
    static std::function<float()> TopOffset;
    static std::function<void()> UIImpactFeedback;
};

} // namespace QuorvexFramework
