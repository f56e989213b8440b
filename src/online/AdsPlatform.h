/*
 * Sets the contract between the ads service and an ad network: requests go out as calls, and
 * results come back through callbacks grouped by request. AdsComponent initialises first and loads
 * once InitResult has arrived. It shows a video that is ready, or loads one and waits for
 * LoadResult.
 */
#pragma once

#include "engine/core/Callback.h"
#include "game/Gloamrun.h"

#include <string>

namespace Gloamrun {

// What an ad network reports. The texts are placement ids.
struct InitEvent {
    Callback<bool> InitResult;
};

struct AdLoadEvent {
    // True means the video can be played.
    Callback<const std::string&, bool> LoadResult;
};
using RewardVideoLoadEvent = AdLoadEvent;
using InterstitialLoadEvent = AdLoadEvent;

struct RewardVideoPlayEvent {
    Callback<const std::string&> PlayStart;
    Callback<const std::string&> PlayFail;
    Callback<const std::string&> PlayClick;
    // AdsComponent ends a showing on this or on PlayFail.
    Callback<const std::string&> Close;
    Callback<const std::string&> Reward;
};

struct InterstitialPlayEvent {
    Callback<const std::string&> AdFailedToShow;
    Callback<const std::string&> AdClose;
    Callback<const std::string&> AdClick;
};

struct BannerEvent {
    Callback<const std::string&> Click;
    Callback<const std::string&, bool> LoadResult;
};

// An ad network, as the ads service sees it.
class IAdsPlatform {
public:
    // AdsComponent deletes the network through this base type.
    virtual ~IAdsPlatform() = default;

    virtual void Init(const std::string& id, const std::string& appKey, InitEvent initEvent) = 0;
    virtual void LoadRewardedVideoAd(const std::string& placeId, RewardVideoLoadEvent loadEvent) = 0;
    virtual void ShowRewardedVideoAd(const std::string& placeId, RewardVideoPlayEvent playEvent) = 0;
    virtual bool IsRewardVideoReady(const std::string& placeId) const = 0;
};

} // namespace Gloamrun
