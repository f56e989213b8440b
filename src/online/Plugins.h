#pragma once

#include "engine/data/Json.h"
#include "framework/core/BuildConfiguration.h"
#include "game/Gloamrun.h"

// The small plugins that start with the game.
namespace Gloamrun {

// The app markets of three phone makers.
namespace QuorvexMarketsManager {
void Init(MarketPlatform platform, const std::string& appId);
void Exit();
} // namespace QuorvexMarketsManager

namespace CrashReporter {
void ConfigDebugMode(bool isDebug);
void InitWithAppId(const std::string& appId);
void EnableExceptionHandler();
} // namespace CrashReporter

// Tells which campaign an install, a purchase or a removal of the app belongs to.
namespace Attribution {
void SendEvent(const std::string& name, const Json::Object& values);
void UpdateUninstallToken(const std::string& pushToken);
} // namespace Attribution

} // namespace Gloamrun
