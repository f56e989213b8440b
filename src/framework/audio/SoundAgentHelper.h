#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Routine.h"
#include "framework/audio/AudioUseInfo.h"

namespace QuorvexFramework {

// One player of a sound group: an audio source that can fade in and out. Its group reuses it once it is idle.
class SoundAgentHelper : public Component {
public:
    QuorvexFramework::AudioEnum AudioEnum{}; // Of the clip that it was given last.

    float Volume() const { return m_AudioSource->Volume; }
    void SetVolume(float volume) { m_AudioSource->Volume = volume; }
    bool Loop() const { return m_AudioSource->Loop; }
    void SetLoop(bool loop) { m_AudioSource->Loop = loop; }
    bool IsPlaying() const { return m_AudioSource->IsPlaying(); }

    void SetSoundAsset(const AudioUseInfo& info);

    // Both cancel a fade in progress.
    void Play(float fadeInSeconds);
    void Stop(float fadeOutSeconds);

    Routine PauseCo(float fadeOutSeconds);
    // Follows engine time, so it halts while the time scale is 0.
    static Routine FadeToVolume(Handle<AudioSource> audioSource, float volume, float duration);

protected:
    void OnCreated() override;

private:
    Routine StopCo(float fadeOutSeconds);

    Handle<AudioSource> m_AudioSource;
};

} // namespace QuorvexFramework
