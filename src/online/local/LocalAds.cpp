/*
 * Answers ad requests without an ad service. Rewarded videos go through StandIns, which can be
 * told to fail, while interstitials and banners report failure every time.
 */
#include "online/local/LocalAds.h"

#include "engine/scene/FrameLoop.h"
#include "online/local/StandIn.h"
#include "online/local/VideoCard.h"

namespace Gloamrun {

using Tandrel::AdListener;

void LocalAds::LoadRewardedVideoAd(const std::string& /*placeId*/, AdListener listener)
{
    StandIns::Answer(StandIn::AdLoad, listener.OnLoaded, LoadFailure(listener));
}

void LocalAds::ShowRewardedVideoAd(AdListener listener)
{
    // The lambda keeps its own copy of the listener, because the card is played after this call
    // may have returned.
    StandIns::Answer(StandIn::AdShow, {this, [listener] { VideoCard::Play(listener); }}, listener.OnShowError);
}

void LocalAds::LoadInterstitialAd(const std::string& /*placeId*/, AdListener listener)
{
    // Posted rather than called, so that the report comes on a later frame, as the SDK's callers
    // expect.
    FrameLoop::Post(LoadFailure(listener));
}

void LocalAds::ShowInterstitialAd(AdListener listener)
{
    FrameLoop::Post(listener.OnShowError);
}

void LocalAds::LoadBannerAd(const std::string& /*placeId*/, int /*width*/, int /*height*/, AdListener listener)
{
    FrameLoop::Post(LoadFailure(listener));
}

// Copies the callback out of the listener, which may be gone by the time the failure is reported.
Callback<> LocalAds::LoadFailure(const AdListener& listener)
{
    return {this, [report = listener.OnLoadError] { report(StandIns::FailureCode, StandIns::FailureText); }};
}

} // namespace Gloamrun
