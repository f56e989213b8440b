#pragma once

#include <string>

namespace QuorvexFramework::Utility::Platform {

// Desktop builds take the Android phone's path through the game; the engine's host stands in for the device.
inline constexpr bool IsAndroid = true;
inline constexpr bool IsiOS = false;
inline constexpr bool IsEditor = false;
inline constexpr bool IsStandaloneWin = false;

// The name that servers know this platform by.
inline std::string GetPlatform()
{
    return IsiOS ? "Ios" : "Android";
}

} // namespace QuorvexFramework::Utility::Platform
