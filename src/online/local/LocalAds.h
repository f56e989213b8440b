#pragma once

#include "online/TandrelSdk.h"

namespace Gloamrun {

// Stands in for the ad manager. A rewarded video is a placeholder card; other ads have nothing to show.
class LocalAds final : public Tandrel::AdManager, public Tracked {
public:
    void Init() override {}
    void LoadRewardedVideoAd(const std::string& placeId, Tandrel::AdListener listener) override;
    void ShowRewardedVideoAd(Tandrel::AdListener listener) override;
    void LoadInterstitialAd(const std::string& placeId, Tandrel::AdListener listener) override;
    void ShowInterstitialAd(Tandrel::AdListener listener) override;
    void LoadBannerAd(const std::string& placeId, int width, int height, Tandrel::AdListener listener) override;
    void RemoveBannerAd() override {}

private:
    Callback<> LoadFailure(const Tandrel::AdListener& listener);
};

} // namespace Gloamrun
