#include "online/AdsComponent.h"

#include "engine/scene/Binding.h"
#include "framework/core/Log.h"
#include "framework/core/Registry.h"
#include "framework/settings/SettingComponent.h"
#include "online/OnlineSettings.h"

namespace Gloamrun {

REGISTER_TYPES(AdsComponent);

namespace {

Routine CallAfterRealSeconds(double seconds, Callback<> callback)
{
    co_await RealSeconds(seconds);
    callback();
}

} // namespace

void AdsComponent::OnStarted()
{
    if (Service<SettingComponent>().GetBool("RemoveAds"))
        RemoveAds();
}

void AdsComponent::SetAdsPlatform(std::unique_ptr<IAdsPlatform> adsPlatform, AdConfig adConfig)
{
    m_AdsPlatform = std::move(adsPlatform);
    m_AdConfig = std::move(adConfig);
}

void AdsComponent::InitAds()
{
    if (!m_AdConfig)
        return Log::Debug("未找到参数配置");
    if (!m_AdsPlatform)
        return Log::Error("未找到广告平台");
    Log::Debug("开始初始化广告");
    m_AdsPlatform->Init(m_AdConfig->AppId, "", {.InitResult = {this, &AdsComponent::OnInitResult}});
    Log::Debug("m_CurrentAdsPlatform{}", EnumName(m_AdConfig->AdsPlatform));
}

void AdsComponent::OnInitResult(bool isReady)
{
    Log::Info("广告初始化结果:{0}", isReady);
    m_AdInitSuccess = isReady;
    Preload();
}

void AdsComponent::Preload()
{
    m_AdsPlatform->LoadRewardedVideoAd(m_AdConfig->RewardVideoId, {});
}

void AdsComponent::ShowRewardVideo(RewardVideoCallbacks callbacks)
{
    if (m_IsRemoveAds)
        return callbacks.OnReward(false);
    // Without a network, or while another video is under way, staying silent would close the offer that asked with
    // no word, and keep from the player what was owed to them without the video.
    if (!m_AdInitSuccess || m_Showing)
        return callbacks.OnError();

    m_Showing = std::make_unique<Showing>();
    m_Showing->Callbacks = std::move(callbacks);
    if (m_AdsPlatform->IsRewardVideoReady(m_AdConfig->RewardVideoId))
        return Play();
    m_AdsPlatform->LoadRewardedVideoAd(
        m_AdConfig->RewardVideoId, {.LoadResult = {*m_Showing, std::bind_front(&AdsComponent::OnLoadResult, this)}});
    // A network that never answers would otherwise hold back every later video.
    const auto giveUp = [this] {
        if (m_Showing->IsPlaying)
            return;
        Log::Info("No video has loaded in time.");
        EndShowing().OnError();
    };
    StartRoutine(this, CallAfterRealSeconds(OnlineSettings::Read().Network.TimeoutSeconds, {*m_Showing, giveUp}));
}

void AdsComponent::OnLoadResult(const std::string& /*placeId*/, bool isLoaded)
{
    // A preload that was still under way reports here as well.
    if (m_Showing->IsPlaying)
        return;
    if (isLoaded)
        Play();
    else
        EndShowing().OnError();
}

void AdsComponent::Play()
{
    m_Showing->IsPlaying = true;
    const RewardVideoCallbacks& callbacks = m_Showing->Callbacks;
    const auto endWith = [this](Callback<> RewardVideoCallbacks::*outcome) {
        return Callback<const std::string&>(*m_Showing, [this, outcome] {
            const Callback<> notify = EndShowing().*outcome;
            Preload();
            notify();
        });
    };
    m_AdsPlatform->ShowRewardedVideoAd(m_AdConfig->RewardVideoId,
                                       {.PlayStart = {*m_Showing, [onPlay = callbacks.OnPlay] { onPlay(); }},
                                        .PlayFail = endWith(&RewardVideoCallbacks::OnError),
                                        .Close = endWith(&RewardVideoCallbacks::OnClosed),
                                        // Some networks report it after the close.
                                        .Reward = {this, [onReward = callbacks.OnReward] { onReward(true); }}});
}

RewardVideoCallbacks AdsComponent::EndShowing()
{
    return std::move(std::exchange(m_Showing, nullptr)->Callbacks);
}

} // namespace Gloamrun
