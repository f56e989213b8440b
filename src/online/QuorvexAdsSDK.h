#pragma once

#include "engine/core/Callback.h"
#include "online/AdConfig.h"

namespace Gloamrun {

// What the maker's own ads plugin reports, each with the first parameter of its message.
struct QuorvexAdsCallback {
    static inline Callback<const std::string&> RewardVerifyCompleteCallback;
    static inline Callback<const std::string&> InterstitialShowCallback;
    static inline Callback<const std::string&> RewardVideoErrorCallback;
    static inline Callback<const std::string&> RewardVideoFailedCallback;
};

// The bridge to the maker's own ads plugin, for builds without the publisher's SDK. Until `Init` it does nothing.
namespace QuorvexAdsSDK {

void Init(AdsPlatform platform, const std::string& appId);
void ShowSplashAd(const std::string& splashId, const std::string& title, const std::string& desc, int orientation);
void ShowRewardAd(const std::string& placeId);
void ShowInterstitialAd(const std::string& placeId);
void ShowBanner(const std::string& placeId, int width, int height, BannerLayout layout);
void HideBanner();
void ShowFullScreenVideo(const std::string& placeId, int orientation);

} // namespace QuorvexAdsSDK
} // namespace Gloamrun
