/*
 * Passes ad requests to the ads plugin by method name and routes the messages that come back to
 * the ad callbacks. Init has to run first: until it has registered a listener with the current
 * plugin host, the other requests are silently dropped. The same holds after another host is
 * installed, until Init runs again.
 */
#include "online/QuorvexAdsSDK.h"

#include "framework/core/Log.h"
#include "online/PluginHost.h"

#include <memory>

namespace Gloamrun::QuorvexAdsSDK {
namespace {

// The plugin host that hears from the plugin; one installed since has not been told to listen.
std::weak_ptr<PluginHost> s_Listened;

bool IsInitialised()
{
    // Holding the shared pointer during the comparison rules out that a new host at a destroyed
    // one's address is taken for it.
    const std::shared_ptr<PluginHost> listened = s_Listened.lock();
    return listened && listened.get() == &PluginHost::Instance();
}

void Forward(const char* method, const Json::Array& arguments = {})
{
    if (IsInitialised())
        PluginHost::Instance().Call(PluginHost::Ads, method, arguments);
}

void OnMessage(const Json& text)
{
    Log::Info(text.AsString());
    const Json message = Json::Parse(text.AsString(), "The ads plugin's message");
    const std::string& method = message["methodName"].AsString();
    const Json::Array& parameters = message["paramList"].Items();
    Log::Info(method);
    Log::Info(message["paramList"].IsArray() ? fmt::format("参数数量{}", parameters.size()) : "没有参数");
    // A message without parameters reaches no callback, even if its method is known.
    if (parameters.empty())
        return;

    // Only the first parameter is passed on, and one that is not a string goes as its JSON text.
    // Methods not named below are ignored.
    const std::string first = parameters[0].IsString() ? parameters[0].AsString() : parameters[0].ToText();
    if (method == "RewardVerifyComplete")
        QuorvexAdsCallback::RewardVerifyCompleteCallback(first);
    else if (method == "InterstitialShow")
        QuorvexAdsCallback::InterstitialShowCallback(first);
    else if (method == "RewardVideoError")
        QuorvexAdsCallback::RewardVideoErrorCallback(first);
    else if (method == "RewardVideoFailed")
        QuorvexAdsCallback::RewardVideoFailedCallback(first);
}

} // namespace

void Init(AdsPlatform platform, const std::string& appId)
{
    // A repeated Init on the same host does not register a second listener, but it still sends
    // "init".
    if (!IsInitialised()) {
        // This must be set before Forward, which would otherwise drop "init".
        s_Listened = PluginHost::Current();
        PluginHost::Instance().Request(PluginHost::Ads, "listenForMessages", {}, {Forever, OnMessage});
    }
    Forward("init", {EnumName(platform), appId});
}

void ShowSplashAd(const std::string& splashId, const std::string& title, const std::string& desc, int orientation)
{
    Forward("showSplashAd", {splashId, title, desc, orientation});
}

void ShowRewardAd(const std::string& placeId)
{
    Forward("showRewardAd", {placeId});
}

void ShowInterstitialAd(const std::string& placeId)
{
    Forward("showInterstitialAd", {placeId});
}

void ShowBanner(const std::string& placeId, int width, int height, BannerLayout layout)
{
    // The layout goes over as its enumerator's number, so reordering the enumerators can change
    // what the plugin is asked for.
    Forward("showBannerAd", {placeId, width, height, static_cast<int>(layout)});
}

void HideBanner()
{
    Forward("hideBannerAd");
}

void ShowFullScreenVideo(const std::string& placeId, int orientation)
{
    Forward("showFullScreenVideo", {placeId, orientation});
}

} // namespace Gloamrun::QuorvexAdsSDK
