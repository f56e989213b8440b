/*
 * Carries the game's ad requests to the Tandrel SDK and turns the SDK's reports into the game's
 * events. Each load or show first stores the caller's event in a member, then hands the SDK a
 * listener. The listener reads that member when a report comes, not when it is built, so a report
 * goes to the event stored last. A rewarded video also keeps a ready flag, set by a load and
 * cleared by a show or a close.
 */
#include "online/TandrelAdsPlatform.h"

#include "framework/core/Log.h"

namespace Gloamrun {
namespace {

constexpr int BannerWidth = -1;
constexpr int BannerHeight = 1800;

Tandrel::AdManager& Manager()
{
    return Tandrel::Sdk::Instance().Ads();
}

// Says which ad manager a rewarded video goes to.
Tandrel::AdManager& VideoManager()
{
    Log::Info("the adManager is ---{}", static_cast<const void*>(&Manager()));
    return Manager();
}

// The SDK's reports name no placement. The callback is a copy, because it may replace the stored event.
template <class... Result>
void Notify(const std::string& logLine, Callback<const std::string&, Result...> callback, Result... result)
{
    // Without a `Result` the callback gets just the empty placement; with one, as for a load, the
    // result follows it.
    Log::Info(logLine);
    callback({}, result...);
}

void NotifyLoadError(const char* kind, const Callback<const std::string&, bool>& callback, int code,
                     const std::string& message)
{
    // Kind "BannerAd", code 3 and message "timeout" are logged as "BannerAd OnLoadError 3
    // timeout", and the load's event hears `false`.
    Notify(fmt::format("{} OnLoadError {} {}", kind, code, message), callback, false);
}

} // namespace

void TandrelAdsPlatform::Init(const std::string& /*id*/, const std::string& /*appKey*/, InitEvent initEvent)
{
    Manager().Init();
    // Called before `Init` returns, so the caller must be ready for the result by then. It reports
    // that the call was made; no answer from the SDK is awaited.
    initEvent.InitResult(true);
}

void TandrelAdsPlatform::LoadRewardedVideoAd(const std::string& placeId, RewardVideoLoadEvent loadEvent)
{
    // Stored before the SDK is called, so that a report made during the call already finds the new
    // event. A second load before the first has reported takes over its event, and then hears both
    // reports.
    m_VideoLoad = std::move(loadEvent);
    VideoManager().LoadRewardedVideoAd(placeId, RewardedVideoListener());
}

void TandrelAdsPlatform::ShowRewardedVideoAd(const std::string& /*placeId*/, RewardVideoPlayEvent playEvent)
{
    // A loaded video is spent by showing it. The flag stays down until another load reports
    // success.
    m_IsRewardVideoReady = false;
    m_VideoPlay = std::move(playEvent);
    VideoManager().ShowRewardedVideoAd(RewardedVideoListener());
}

void TandrelAdsPlatform::LoadInterstitialAd(const std::string& placeId, InterstitialLoadEvent loadEvent)
{
    m_InterstitialLoad = std::move(loadEvent);
    Manager().LoadInterstitialAd(placeId, InterstitialListener());
}

void TandrelAdsPlatform::ShowInterstitialAd(InterstitialPlayEvent playEvent)
{
    m_InterstitialPlay = std::move(playEvent);
    Manager().ShowInterstitialAd(InterstitialListener());
}

void TandrelAdsPlatform::LoadBannerAd(const std::string& placeId, BannerEvent bannerEvent)
{
    m_Banner = std::move(bannerEvent);
    Manager().LoadBannerAd(placeId, BannerWidth, BannerHeight, BannerListener());
}

void TandrelAdsPlatform::RemoveBannerAd()
{
    Manager().RemoveBannerAd();
}

// Used for loading and for showing alike, so either listener can serve reports of both phases:
// load reports go to `m_VideoLoad`, the others to `m_VideoPlay`.
Tandrel::AdListener TandrelAdsPlatform::RewardedVideoListener()
{
    const auto failed = [this](int code, const std::string& message) {
        NotifyLoadError("RewardedVideoAd", m_VideoLoad.LoadResult, code, message);
    };
    const auto loaded = [this] {
        // Set before the event is called, so that a handler which asks at once finds the video
        // ready.
        m_IsRewardVideoReady = true;
        Notify("RewardedVideoAd did load", m_VideoLoad.LoadResult, true);
    };
    const auto closed = [this] {
        m_IsRewardVideoReady = false;
        Notify("RewardedVideoAd did close", m_VideoPlay.Close);
    };
    // The reward hangs on `OnCompleted` alone; a video that closes without it earns none.
    // Designated initializers must keep the order in which `AdListener` declares its members.
    return {.OnLoadError = {this, failed},
            .OnLoaded = {this, loaded},
            .OnWillShow = {this, [this] { Notify("RewardedVideoAd will show", m_VideoPlay.PlayStart); }},
            .OnShowError = {this, [this] { Notify("RewardedVideoAd show error", m_VideoPlay.PlayFail); }},
            .OnClick = {this, [this] { Notify("RewardedVideoAd did click", m_VideoPlay.PlayClick); }},
            .OnClose = {this, closed},
            .OnCompleted = {this, [this] { Notify("RewardedVideoAd did completed", m_VideoPlay.Reward); }}};
}

Tandrel::AdListener TandrelAdsPlatform::InterstitialListener()
{
    const auto failed = [this](int code, const std::string& message) {
        NotifyLoadError("InterstitialAd", m_InterstitialLoad.LoadResult, code, message);
    };
    // The start of an interstitial is only logged, and no ready flag is kept for it. A new play
    // event has to be stored by `ShowInterstitialAd` before its click, close or error can reach
    // the caller.
    return {.OnLoadError = {this, failed},
            .OnLoaded = {this, [this] { Notify("InterstitialAd did load", m_InterstitialLoad.LoadResult, true); }},
            .OnWillShow = {this, [] { Log::Info("InterstitialAd will show"); }},
            .OnShowError = {this, [this] { Notify("InterstitialAd show error", m_InterstitialPlay.AdFailedToShow); }},
            .OnClick = {this, [this] { Notify("InterstitialAd did click", m_InterstitialPlay.AdClick); }},
            .OnClose = {this, [this] { Notify("InterstitialAd did close", m_InterstitialPlay.AdClose); }}};
}

Tandrel::AdListener TandrelAdsPlatform::BannerListener()
{
    const auto failed = [this](int code, const std::string& message) {
        NotifyLoadError("BannerAd", m_Banner.LoadResult, code, message);
    };
    // Showing and closing are left unset, so a banner's caller hears of loads and clicks only.
    return {.OnLoadError = {this, failed},
            .OnLoaded = {this, [this] { Notify("BannerAd did load", m_Banner.LoadResult, true); }},
            .OnClick = {this, [this] { Notify("BannerAd  OnClick", m_Banner.Click); }}};
}

} // namespace Gloamrun
