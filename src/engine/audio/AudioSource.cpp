#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Time.h"
#include "engine/scene/Binding.h"

namespace Engine {

REGISTER_TYPES(AudioSource);

void AudioSource::Play()
{
    Stop();
    if (!IsRunning())
        return;
    m_Playing = Clip;
    m_StartFrame = Time::FrameCount();
}

void AudioSource::Stop()
{
    m_Voice.reset();
    m_Playing.Release();
    m_Position = 0;
    m_IsPaused = false;
}

void AudioSource::Pause()
{
    m_IsPaused = true;
    if (m_Voice)
        m_Voice->SetPaused(true);
}

void AudioSource::Resume()
{
    m_IsPaused = false;
    if (m_Voice)
        m_Voice->SetPaused(false);
}

void AudioSource::OnEnabled()
{
    if (PlayOnEnable)
        Play();
}

void AudioSource::OnUpdate()
{
    if (!IsPlaying() || Time::FrameCount() == m_StartFrame)
        return;
    m_Position += Time::RealDelta();
    const float length = m_Playing->Length();
    if (m_Position < length)
        return;
    if (Loop && length > 0) {
        m_Position = std::fmod(m_Position, length);
        return;
    }
    // The device runs a little behind, so a voice that ends by itself is left to ring out.
    m_Playing.Release();
    if (m_IsVoiceLooping)
        m_Voice.reset();
}

// The voice starts only here, so that a fade-in or a loop that is set right after `Play` holds from the first sample.
void AudioSource::OnLateUpdate()
{
    if (!IsPlaying())
        return;
    const float volume = Volume * AudioMixer::Gain(MixerGroup);
    if (m_Voice && (m_IsVoiceLooping || !Loop)) {
        m_Voice->SetVolume(volume);
        return;
    }
    m_Voice.emplace(m_Playing, volume, Loop);
    m_IsVoiceLooping = Loop;
}

} // namespace Engine
