#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Time.h"

#include <optional>
#include <string>
#include <vector>

// What the operating system does for the game. Without a window, nothing here reaches outside the process.
namespace Engine::Host {

// How the window's loop runs; it reads these every frame.
struct RunSettings {
    int FrameRate = Time::TargetFrameRate;
    bool RunInBackground = false; // While minimized.
    bool KeepAwake = true;
    bool VerticalSync = false;
};
RunSettings& Settings();

std::string ClipboardText();
void SetClipboardText(const std::string& text);

// Hands the address to the player's browser or mail program.
void OpenLink(const std::string& url);
const std::vector<std::string>& OpenedLinks();
void ForgetOpenedLinks();

// From 0 to 1; negative when it is unknown.
float BatteryLevel();
void OverrideBatteryLevel(std::optional<float> level);

// In megabytes. A run without a window has plenty, whatever the machine.
int SystemMemory();
void OverrideSystemMemory(std::optional<int> megabytes);

enum class NetworkKind { None, Mobile, Local };
// How the device is connected, going by its interfaces that are up.
NetworkKind Network();

// Runs when the player closes the window, and must end in `FrameLoop::RequestQuit`. Without one the program just quits.
Callback<>& CloseHandler();
void RequestClose();

std::string DeviceName();
std::string OperatingSystem();

} // namespace Engine::Host
