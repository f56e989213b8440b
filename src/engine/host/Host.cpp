#include "engine/host/Host.h"

#include "engine/core/Journal.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <memory>

namespace Engine::Host {

namespace {

std::string PrivateClipboard;
std::vector<std::string> Links;
std::optional<float> BatteryOverride;

bool HasWindow()
{
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

utsname SystemNames()
{
    utsname names{};
    uname(&names);
    return names;
}

float ReadBatteryLevel()
{
    int percent = -1;
    SDL_GetPowerInfo(nullptr, &percent);
    return percent < 0 ? -1 : static_cast<float>(percent) / 100;
}

} // namespace

RunSettings& Settings()
{
    static RunSettings settings;
    return settings;
}

std::string ClipboardText()
{
    if (!HasWindow())
        return PrivateClipboard;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboardText(const std::string& text)
{
    if (HasWindow())
        SDL_SetClipboardText(text.c_str());
    else
        PrivateClipboard = text;
}

void OpenLink(const std::string& url)
{
    Links.push_back(url);
    if (HasWindow() && SDL_OpenURL(url.c_str()) != 0)
        Journal::Warning("Cannot open {}: {}", url, SDL_GetError());
}

const std::vector<std::string>& OpenedLinks()
{
    return Links;
}

float BatteryLevel()
{
    // Asking the system takes milliseconds, and a label may ask in every frame.
    constexpr Uint64 RefreshMilliseconds = 10'000;
    static float level = -1;
    static Uint64 nextRefresh = 0;
    if (HasWindow() && SDL_GetTicks64() >= nextRefresh) {
        level = ReadBatteryLevel();
        nextRefresh = SDL_GetTicks64() + RefreshMilliseconds;
    }
    return BatteryOverride.value_or(level);
}

void OverrideBatteryLevel(std::optional<float> level)
{
    BatteryOverride = level;
}

std::string DeviceName()
{
    return SystemNames().nodename;
}

std::string OperatingSystem()
{
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

} // namespace Engine::Host
