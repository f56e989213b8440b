/*
 * Carries the game's requests to the phone as named calls on the plugin host's activity plugin,
 * all through one helper. Two switches held here, for logging and for vibration, start off.
 * Haptics and vibration look at theirs on each call, while sharing passes the log switch on only
 * when Share::Init runs, so it has to be set before that. Pictures are shared by path: they are
 * first written as PNG files under the data folder.
 */
#include "online/Device.h"

#include "engine/core/Files.h"
#include "engine/host/DataFolder.h"
#include "engine/host/Offscreen.h"
#include "engine/host/Screen.h"
#include "framework/core/Log.h"
#include "framework/widgets/DeviceBridge.h"
#include "online/PluginHost.h"

namespace Gloamrun::Device {
namespace {

// Phones with these screens have a notch that their safe area leaves out.
constexpr Int2 ScreensWithHiddenNotch[] = {{720, 1520}, {1080, 2280}};
constexpr float HiddenNotchHeight = 100;

bool s_LogEnable = false;
bool s_VibratorEnable = false;
float s_TopOffset = 0;

Json CallActivity(const char* method, const Json::Array& arguments = {})
{
    return PluginHost::Instance().Call(PluginHost::Activity, method, arguments);
}

// Null and an exception both count as not installed, so a missing activity plugin, for which Call
// gives null, reads as an absent app.
bool IsInstalled(const char* package)
{
    try {
        return !CallActivity("getPackageInfo", {package, 0}).IsNull();
    } catch (const std::exception&) {
        return false;
    }
}

// Gives the path, or the empty text after a failure.
std::string SaveForSharing(const Picture& picture, const char* fileName)
{
    const std::filesystem::path folder = DataFolder::Path() / "Persistent";
    // An error in making the folder is dropped, because the result of SavePng below decides
    // whether there is a path to give.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return picture.SavePng(folder / fileName) ? (folder / fileName).string() : "";
}

} // namespace

void SetLogEnabled(bool isEnabled)
{
    s_LogEnable = isEnabled;
}

void SetVibratorEnabled(bool isEnabled)
{
    s_VibratorEnable = isEnabled;
}

bool GetVibratorEnabled()
{
    return s_VibratorEnable;
}

std::string GetID()
{
    return "ANDROID-" + CallActivity("getUniqueID").AsString();
}

bool CheckTaptapInstall()
{
    return IsInstalled("com.taptap");
}

bool CheckWXInstall()
{
    return IsInstalled("com.tencent.mm");
}

void CallUrlScheme(const std::string& urlScheme)
{
    CallActivity("callUrlScheme", {urlScheme});
}

void Generation::JudgeDevice()
{
    // Whatever the safe area leaves out of the height counts: a screen 2280 high with a safe area
    // of 2200 gives 80.
    s_TopOffset = static_cast<float>(Screen::Height()) - Screen::SafeArea().Size().y;
    // A 1080 by 2280 screen whose safe area covers its full height gets 100 instead of 0; a screen
    // size that is not listed stays at 0.
    if (s_TopOffset == 0 && std::ranges::count(ScreensWithHiddenNotch, Screen::Size()) > 0)
        s_TopOffset = HiddenNotchHeight;
    // This hands over the function and not its present value, so a later call through the bridge
    // gives the offset as it then stands.
    DeviceBridge::TopOffset = TopOffset;
}

float Generation::TopOffset()
{
    return s_TopOffset;
}

void HapticFeedback::UIImpactFeedback(AndroidFeedback androidType)
{
    if (s_VibratorEnable)
        CallActivity("performHapticFeedback", {EnumName(androidType)});
}

// The iOS kind is ignored, and the Android overload applies the vibration switch.
void HapticFeedback::UIImpactFeedback(IOSFeedback /*iosType*/, AndroidFeedback androidType)
{
    UIImpactFeedback(androidType);
}

void Vibrator::Vibrate(int64_t milliseconds)
{
    if (s_VibratorEnable)
        CallActivity("vibrate", {milliseconds});
}

void Share::Init(const std::string& appKey, const std::string& channel)
{
    // The log switch goes over as 1 or 0 as it stands now; a later SetLogEnabled does not repeat
    // this call.
    CallActivity("init", {appKey, channel, s_LogEnable ? 1 : 0});
}

void Share::SetPlatformConfig(const std::map<std::string, std::string>& config)
{
    Json::Object table;
    for (const auto& [platform, idAndSecret] : config)
        table.push_back({platform, idAndSecret});
    CallActivity("setPlatformConfig", {table});
}

void Share::ShareText(const std::string& text)
{
    CallActivity("ShareText", {text});
}

void Share::ShareImage(const Picture& picture)
{
    // The empty first argument takes the place of the text that ShareScreenCapture sends. Without
    // a saved file nothing is shared.
    if (const std::string path = SaveForSharing(picture, "ShareImage.png"); !path.empty())
        CallActivity("ShareImage", {"", path});
}

// The text and the callback are taken by value because the routine goes on after the call that
// started it has returned.
Routine Share::ShareScreenCapture(std::string body, Callback<> completeCallback)
{
    std::string path;
    Guarded([&] { path = SaveForSharing(CaptureScreen(), "ScreensShot.png"); });
    co_await NextFrame();
    // The path is still empty if the save failed. Both branches lead on to the callback, which
    // therefore does not tell whether anything was shared.
    if (Files::Exists(path))
        CallActivity("ShareImage", {body, path});
    else
        Log::Error("截屏不存在");
    completeCallback();
}

} // namespace Gloamrun::Device
