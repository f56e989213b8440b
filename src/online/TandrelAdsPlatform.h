/*
 * Keeps one event each for loading and playing rewarded videos, the same pair for interstitials,
 * and a single event for banners. The three private methods make the listeners through which the
 * ad manager's reports come back to those events.
 */
#pragma once

#include "online/AdsPlatform.h"
#include "online/TandrelSdk.h"

namespace Gloamrun {

// Turns the reports of the publisher's ad manager into ad events. Each request replaces the stored event of its kind.
class TandrelAdsPlatform final : public IAdsPlatform, public Tracked {
public:
    void Init(const std::string& id, const std::string& appKey, InitEvent initEvent) override;
    void LoadRewardedVideoAd(const std::string& placeId, RewardVideoLoadEvent loadEvent) override;
    void ShowRewardedVideoAd(const std::string& placeId, RewardVideoPlayEvent playEvent) override;
    // One flag serves every place, so the place id is ignored and the answer is the same for all
    // of them.
    bool IsRewardVideoReady(const std::string&) const override { return m_IsRewardVideoReady; }

    void LoadInterstitialAd(const std::string& placeId, InterstitialLoadEvent loadEvent);
    void ShowInterstitialAd(InterstitialPlayEvent playEvent);
    void LoadBannerAd(const std::string& placeId, BannerEvent bannerEvent);
    void RemoveBannerAd();

private:
    Tandrel::AdListener RewardedVideoListener();
    Tandrel::AdListener InterstitialListener();
    Tandrel::AdListener BannerListener();

    bool m_IsRewardVideoReady = false;
    RewardVideoLoadEvent m_VideoLoad;
    RewardVideoPlayEvent m_VideoPlay;
    InterstitialLoadEvent m_InterstitialLoad;
    InterstitialPlayEvent m_InterstitialPlay;
    BannerEvent m_Banner;
};

} // namespace Gloamrun
