#pragma once

#include "framework/core/QuorvexFrameworkComponent.h"
#include "online/AdConfig.h"
#include "online/AdsPlatform.h"

#include <memory>
#include <optional>

namespace Gloamrun {

// Any of them may be left out.
struct RewardVideoCallbacks {
    Callback<> OnPlay;
    // The reward is due: with true after a video was watched to its end; with false, at once and with no other call,
    // when the ads are removed.
    Callback<bool> OnReward;
    // The video has closed, watched or not.
    Callback<> OnClosed;
    // There is no video to show, none loaded in time, or another is still loading or playing.
    Callback<> OnError;
};

// Shows rewarded videos, whatever the ad network, and knows whether the player has bought them off.
class AdsComponent : public QuorvexFrameworkComponent {
public:
    void SetAdsPlatform(std::unique_ptr<IAdsPlatform> adsPlatform, AdConfig adConfig);
    void InitAds();
    bool AdInitSuccess() const { return m_AdInitSuccess; }

    void ShowRewardVideo(RewardVideoCallbacks callbacks);
    // For the rest of this run.
    void RemoveAds() { m_IsRemoveAds = true; }

protected:
    void OnStarted() override;

private:
    // One call of `ShowRewardVideo`. It owns the network's callbacks, so that a late report cannot end another call.
    struct Showing : Tracked {
        RewardVideoCallbacks Callbacks;
        bool IsPlaying = false;
    };

    void OnInitResult(bool isReady);
    void OnLoadResult(const std::string& placeId, bool isLoaded);
    void Preload();
    void Play();
    RewardVideoCallbacks EndShowing();

    std::unique_ptr<IAdsPlatform> m_AdsPlatform;
    std::optional<AdConfig> m_AdConfig;
    std::unique_ptr<Showing> m_Showing;
    bool m_AdInitSuccess = false;
    bool m_IsRemoveAds = false;
};

} // namespace Gloamrun
