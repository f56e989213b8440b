/*
 * Gives typed functions for the market, crash and attribution plugins, each of which passes its
 * arguments by method name to the plugin host of the moment. No state is kept and the results are
 * dropped, so a missing plugin shows only as the error that PluginHost::Call logs.
 */
#include "online/Plugins.h"

#include "online/PluginHost.h"

namespace Gloamrun {

void QuorvexMarketsManager::Init(MarketPlatform platform, const std::string& appId)
{
    // The platform goes over by its enumerator's name, so renaming one changes what the plugin
    // receives.
    PluginHost::Instance().Call(PluginHost::Market, "Init", {EnumName(platform), appId});
}

void QuorvexMarketsManager::Exit()
{
    PluginHost::Instance().Call(PluginHost::Market, "Exit");
}

void CrashReporter::ConfigDebugMode(bool isDebug)
{
    PluginHost::Instance().Call(PluginHost::Crash, "configDebugMode", {isDebug});
}

void CrashReporter::InitWithAppId(const std::string& appId)
{
    PluginHost::Instance().Call(PluginHost::Crash, "initWithAppId", {appId});
}

void CrashReporter::EnableExceptionHandler()
{
    PluginHost::Instance().Call(PluginHost::Crash, "enableExceptionHandler");
}

void Attribution::SendEvent(const std::string& name, const Json::Object& values)
{
    PluginHost::Instance().Call(PluginHost::Attribution, "sendEvent", {name, values});
}

void Attribution::UpdateUninstallToken(const std::string& pushToken)
{
    PluginHost::Instance().Call(PluginHost::Attribution, "updateUninstallToken", {pushToken});
}

} // namespace Gloamrun
