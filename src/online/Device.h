#pragma once

#include "engine/core/NamedEnum.h"
#include "engine/core/Routine.h"
#include "game/Gloamrun.h"

#include <map>
#include <string>

namespace Engine {
class Picture;
}

namespace Gloamrun {

NAMED_ENUM(IOSFeedback, Success, Error, SelectionChanged, Light, Medium, Heavy);
NAMED_ENUM(AndroidFeedback, LongPress, VirtualKey, KeyboardTap, ClockTick, CalendarDate, ContextClick, KeyboardPress,
           KeyboardRelease, VirtualKeyRelease, TextHandleMove, EntryBump, DragCrossing, GestureStart, GestureEnd,
           EdgeSqueeze, EdgeRelease, Confirm, Reject);

// The bridge to the phone that the game runs on.
namespace Device {

void SetLogEnabled(bool isEnabled);
// Haptics and vibration do nothing while it is off.
void SetVibratorEnabled(bool isEnabled);
bool GetVibratorEnabled();

std::string GetID();
bool CheckTaptapInstall();
bool CheckWXInstall();
void CallUrlScheme(const std::string& urlScheme);

namespace Generation {
// Measures the notch, and tells the framework's widgets.
void JudgeDevice();
// The height in pixels of the notch or status bar; 0 until it was measured.
float TopOffset();
} // namespace Generation

namespace HapticFeedback {
void UIImpactFeedback(AndroidFeedback androidType);
void UIImpactFeedback(IOSFeedback iosType, AndroidFeedback androidType);
} // namespace HapticFeedback

namespace Vibrator {
void Vibrate(int64_t milliseconds);
}

namespace Share {
void Init(const std::string& appKey, const std::string& channel);
// For each chat platform, its app id and secret joined by a comma.
void SetPlatformConfig(const std::map<std::string, std::string>& config);
void ShareText(const std::string& text);
void ShareImage(const Picture& picture);
Routine ShareScreenCapture(std::string body, Callback<> completeCallback);
} // namespace Share

} // namespace Device
} // namespace Gloamrun
