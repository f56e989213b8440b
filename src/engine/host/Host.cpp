/*
 * Wraps services of the system, such as the clipboard, links, battery, memory and network. Several
 * of them ask HasWindow first and fall back to values kept in the process. The overrides for
 * battery and memory take precedence over what the system reports, until they are set to nothing.
 */
#include "engine/host/Host.h"

#include "engine/core/Journal.h"
#include "engine/scene/FrameLoop.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <memory>

namespace Engine::Host {

namespace {

std::string PrivateClipboard;
std::vector<std::string> Links;
std::optional<float> BatteryOverride;
std::optional<int> MemoryOverride;

bool HasWindow()
{
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

utsname SystemNames()
{
    // Zeroed, so that the names are empty strings should uname fail.
    utsname names{};
    uname(&names);
    return names;
}

float ReadBatteryLevel()
{
    int percent = -1;
    SDL_GetPowerInfo(nullptr, &percent);
    // SDL leaves -1 where it cannot tell the charge; 87 percent becomes 0.87.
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
    // SDL allocates the text, so SDL_free has to release it. The returned string is a copy made
    // before that happens.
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
    // Recorded before the attempt, so a link that fails to open is listed as well.
    Links.push_back(url);
    if (HasWindow() && SDL_OpenURL(url.c_str()) != 0)
        Journal::Warning("Cannot open {}: {}", url, SDL_GetError());
}

const std::vector<std::string>& OpenedLinks()
{
    return Links;
}

void ForgetOpenedLinks()
{
    Links.clear();
}

float BatteryLevel()
{
    // Asking the system takes milliseconds, and a label may ask in every frame.
    constexpr Uint64 RefreshMilliseconds = 10'000;
    static float level = -1;
    static Uint64 nextRefresh = 0;
    // The first call with a window reads the level, as nextRefresh starts at 0. An override does
    // not touch the cached level, which shows again when the override is lifted.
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

int SystemMemory()
{
    constexpr int Plenty = 8192;
    return MemoryOverride.value_or(HasWindow() ? SDL_GetSystemRAM() : Plenty);
}

void OverrideSystemMemory(std::optional<int> megabytes)
{
    MemoryOverride = megabytes;
}

NetworkKind Network()
{
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return NetworkKind::None;
    NetworkKind best = NetworkKind::None;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
        // Loopback is running even on a device without a connection, so it does not count.
        if (!(each->ifa_flags & IFF_RUNNING) || (each->ifa_flags & IFF_LOOPBACK))
            continue;
        const bool isModem = std::string_view(each->ifa_name).starts_with("ww");
        // Relies on the order of NetworkKind, where Local is the greatest: "wwan0" and "eth0" both
        // running give Local, "wwan0" alone gives Mobile.
        best = std::max(best, isModem ? NetworkKind::Mobile : NetworkKind::Local);
    }
    freeifaddrs(interfaces);
    return best;
}

Callback<>& CloseHandler()
{
    static Callback<> handler;
    return handler;
}

// The handler leaves its slot before it runs, so one that is to answer a later request has to be
// assigned again.
void RequestClose()
{
    // A second request quits at once, should the handler be stuck.
    if (const Callback<> handler = std::exchange(CloseHandler(), nullptr))
        Guarded(handler);
    else
        FrameLoop::RequestQuit();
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
