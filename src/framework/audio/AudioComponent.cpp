/*
 * Turns requests for sounds into playing clips. A request goes through GetAudioClip, which answers
 * from the cache or queues the callback until FinishLoad delivers the clip; the callback then has
 * a group of the wanted kind play it. AudioClips is shared by loading, playing and the periodic
 * sweep in OnUpdate, which removes entries that have lain unused too long.
 */
#include "framework/audio/AudioComponent.h"

#include "engine/core/Time.h"
#include "engine/scene/Binding.h"
#include "framework/core/Log.h"

namespace QuorvexFramework {
namespace {

constexpr int FramesBetweenReleases = 3000;
constexpr float LeastSecondsKept = 60;
constexpr float LeastLengthsKept = 2;

bool IsStale(const AudioUseInfo& info)
{
    // A clip of 20 seconds is kept for 60, since twice its length is less; one of 45 seconds is
    // kept for 90. An entry that is still loading must stay, because FinishLoad looks it up.
    const float length = info.AudioClip ? info.AudioClip->Length() : 0;
    return info.LoadingComplete && info.TimeSinceLastUse > std::max(LeastLengthsKept * length, LeastSecondsKept);
}

} // namespace

REGISTER_TYPES(AudioComponent);

void AudioComponent::PlaySound(SoundModuleType soundGroupName, AudioEnum audioEnum, float fadeInSeconds, OnPlay onPlay)
{
    if (audioEnum == AudioEnum::None)
        return;
    // The arguments are captured by copy because the clip may arrive after this call has returned.
    const auto play = [=, this](const AudioUseInfo& info) { onPlay(PlaySound(&info, soundGroupName, fadeInSeconds)); };
    GetAudioClip(audioEnum, {this, play});
}

void AudioComponent::PlayUISound(AudioEnum audioEnum, float fadeInSeconds, OnPlay onPlay)
{
    PlaySound(SoundModuleType::UISound, audioEnum, fadeInSeconds, std::move(onPlay));
}

SoundAgentHelper* AudioComponent::PlaySound(const AudioUseInfo* audioUseInfo, SoundModuleType soundGroupName,
                                            float fadeInSeconds)
{
    if (!audioUseInfo) {
        Log::Error("音频加载失败");
        return nullptr;
    }
    SoundGroupHelper* group = GetSoundGroupHelper(soundGroupName);
    return group ? &group->Play(*audioUseInfo, fadeInSeconds) : nullptr;
}

void AudioComponent::Stop(SoundModuleType soundModuleType, float fadeOutSeconds)
{
    if (SoundGroupHelper* group = GetSoundGroupHelper(soundModuleType))
        group->Stop(fadeOutSeconds);
}

void AudioComponent::GetAudioClip(AudioEnum audioEnum, Callback<const AudioUseInfo&> loadCallBack)
{
    AudioUseInfo* cached = AudioClips.Find(audioEnum);
    // A failed load also counts as complete: its entry is handed out with a null clip, and no new
    // load starts until the sweep has removed it.
    if (cached && cached->LoadingComplete) {
        loadCallBack(*cached);
        cached->TimeSinceLastUse = 0;
        return;
    }
    if (!cached) {
        const std::string address = AudioKey::Value(audioEnum);
        // The entry is added before loading starts, so a second request made meanwhile finds it
        // and only joins the queue instead of loading again.
        AudioClips.Add(audioEnum, {.AudioEnum = audioEnum, .AssetKey = address});
        Assets::LoadAsync<AudioClip>(address, {this, std::bind_front(&AudioComponent::FinishLoad, this, audioEnum)});
    }
    m_WaitingRequests[audioEnum].Add(std::move(loadCallBack));
}

void AudioComponent::FinishLoad(AudioEnum audioEnum, Asset<AudioClip> clip)
{
    AudioUseInfo& info = AudioClips.At(audioEnum);
    info.AudioClip = std::move(clip);
    info.LoadingComplete = true;
    // The queue leaves the map before it is called, so a callback that requests another clip
    // cannot disturb it. A request for this same clip is by now answered from the cache.
    m_WaitingRequests.extract(audioEnum).mapped()(info);
}

float AudioComponent::operator[](SoundModuleType type) const
{
    const SoundGroupHelper* group = GetSoundGroupHelper(type);
    return group ? group->Volume() : 0;
}

void AudioComponent::SetVolume(SoundModuleType soundGroupName, float volume)
{
    // Reaches every group of this kind, whereas GetSoundGroupHelper stops at the first.
    for (const auto& group : SoundGroups) {
        if (group->SoundModuleType() == soundGroupName)
            group->SetVolume(volume);
    }
}

void AudioComponent::SetOnVolumeChanged(SoundModuleType type, Callback<float> callback)
{
    for (const auto& group : SoundGroups) {
        if (group->SoundModuleType() == type)
            group->SetOnVolumeChanged(callback);
    }
}

SoundGroupHelper* AudioComponent::GetSoundGroupHelper(SoundModuleType soundModuleType) const
{
    for (const auto& group : SoundGroups) {
        if (group->SoundModuleType() == soundModuleType)
            return group.Get();
    }
    return nullptr;
}

void AudioComponent::OnUpdate()
{
    for (auto& [audioEnum, info] : AudioClips)
        info.TimeSinceLastUse += Time::RealDelta();
    // The sweep comes on the 3001st update, about every 50 seconds at 60 frames a second.
    if (++m_ReleaseTimeCount > FramesBetweenReleases) {
        m_ReleaseTimeCount = 0;
        ReleaseUnusedClips();
    }
}

void AudioComponent::ReleaseUnusedClips()
{
    // Requests reset the time only when they are made, so a long or looping sound would look
    // unused while it is still heard. Clips that are playing are therefore refreshed before
    // staleness is judged.
    for (const auto& group : SoundGroups) {
        for (const auto& player : group->SoundHelpers) {
            if (AudioUseInfo* info = player->IsPlaying() ? AudioClips.Find(player->AudioEnum) : nullptr)
                info->TimeSinceLastUse = 0;
        }
    }
    // Removal waits until the loop is over, since it changes the map being walked.
    std::vector<AudioEnum> stale;
    for (const auto& [audioEnum, info] : AudioClips) {
        if (IsStale(info))
            stale.push_back(audioEnum);
    }
    for (const AudioEnum audioEnum : stale)
        AudioClips.Remove(audioEnum);
    Assets::DropUnused(typeid(AudioClip));
}

} // namespace QuorvexFramework
