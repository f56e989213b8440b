/*
 * Gives the device hooks defaults that can be called before the game replaces them.
 */
#include "framework/widgets/DeviceBridge.h"

#include "engine/host/Screen.h"

namespace QuorvexFramework {

std::function<float()> DeviceBridge::TopOffset = [] {
    // A screen 2400 high whose safe area ends at 2300 gives 100.
    return static_cast<float>(Screen::Height()) - Screen::SafeArea().Max.y;
};
std::function<void()> DeviceBridge::UIImpactFeedback = [] {};

} // namespace QuorvexFramework
