#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/audio/SoundGroupHelper.h"
#include "framework/core/QuorvexFrameworkComponent.h"

namespace QuorvexFramework {

// The audio service. It loads each clip on first use, plays it in a group, and lets go of clips that lie unused.
class AudioComponent : public QuorvexFrameworkComponent {
public:
    // Gets the player of a sound when it starts, or null when there is no such group.
    using OnPlay = Callback<SoundAgentHelper*>;

    std::vector<Handle<SoundGroupHelper>> SoundGroups;
    FIELDS(SoundGroups)

    OrderedMap<AudioEnum, AudioUseInfo> AudioClips;

    // A cached clip starts inside the call, any other when it has been loaded. `None` does nothing.
    void PlaySound(SoundModuleType soundGroupName, AudioEnum audioEnum, float fadeInSeconds = 0, OnPlay onPlay = {});
    void PlayUISound(AudioEnum audioEnum, float fadeInSeconds = 0, OnPlay onPlay = {});
    SoundAgentHelper* PlaySound(const AudioUseInfo* audioUseInfo, SoundModuleType soundGroupName, float fadeInSeconds);
    void Stop(SoundModuleType soundModuleType, float fadeOutSeconds);

    void GetAudioClip(AudioEnum audioEnum, Callback<const AudioUseInfo&> loadCallBack);

    // The group's volume; 0 when there is no such group.
    float operator[](SoundModuleType type) const;
    void SetVolume(SoundModuleType soundGroupName, float volume);
    void SetOnVolumeChanged(SoundModuleType type, Callback<float> callback);
    SoundGroupHelper* GetSoundGroupHelper(SoundModuleType soundModuleType) const;

protected:
    void OnUpdate() override;

private:
    void FinishLoad(AudioEnum audioEnum, Asset<AudioClip> clip);
    void ReleaseUnusedClips();

    std::unordered_map<AudioEnum, Signal<const AudioUseInfo&>> m_WaitingRequests;
    int m_ReleaseTimeCount = 0;
};

} // namespace QuorvexFramework
