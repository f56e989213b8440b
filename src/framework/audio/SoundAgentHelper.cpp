/*
 * Plays one clip at a time through an audio source, with fades run as routines. Play and Stop
 * first end the routines already running, so that two fades never compete for the source's volume.
 */
#include "framework/audio/SoundAgentHelper.h"

#include "engine/core/Time.h"
#include "engine/scene/Binding.h"

namespace QuorvexFramework {

REGISTER_TYPES(SoundAgentHelper);

void SoundAgentHelper::OnCreated()
{
    m_AudioSource = Object().GetOrAdd<AudioSource>();
    m_AudioSource->PlayOnEnable = false;
}

void SoundAgentHelper::SetSoundAsset(const AudioUseInfo& info)
{
    AudioEnum = info.AudioEnum;
    m_AudioSource->Clip = info.AudioClip;
}

void SoundAgentHelper::Play(float fadeInSeconds)
{
    StopRoutines(this);
    m_AudioSource->Play();
    // The volume set beforehand is the fade's target; the exchange reads it and leaves 0 to start
    // from. With 0.8 over 2 seconds, the source is at 0.4 after 1 second.
    if (fadeInSeconds > 0)
        StartRoutine(this, FadeToVolume(m_AudioSource, std::exchange(m_AudioSource->Volume, 0), fadeInSeconds));
}

void SoundAgentHelper::Stop(float fadeOutSeconds)
{
    StopRoutines(this);
    if (fadeOutSeconds > 0 && Object().IsActive())
        StartRoutine(this, StopCo(fadeOutSeconds));
    else
        m_AudioSource->Stop();
}

Routine SoundAgentHelper::StopCo(float fadeOutSeconds)
{
    // The volume stays at 0 after the stop, so it must be set again before the next Play.
    co_await FadeToVolume(m_AudioSource, 0, fadeOutSeconds);
    m_AudioSource->Stop();
}

Routine SoundAgentHelper::PauseCo(float fadeOutSeconds)
{
    co_await FadeToVolume(m_AudioSource, 0, fadeOutSeconds);
    m_AudioSource->Pause();
}

Routine SoundAgentHelper::FadeToVolume(Handle<AudioSource> audioSource, float volume, float duration)
{
    const float startVolume = audioSource->Volume;
    // A duration of 0 skips the loop, and with it the division, and sets the volume directly.
    for (float time = 0; time < duration;) {
        time += Time::Delta();
        audioSource->Volume = Lerp(startVolume, volume, Clamp01(time / duration));
        co_await EndOfFrame();
    }
    audioSource->Volume = volume;
}

} // namespace QuorvexFramework
