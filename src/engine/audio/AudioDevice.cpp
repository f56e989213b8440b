/*
 * Plays clips through SDL_mixer, one music stream and a fixed set of channels shared by all
 * voices. The tables at the top record which voice owns the stream and each channel, and a voice
 * acts on the device only while it is still recorded there. A voice that has lost its place, or
 * never got one, therefore does nothing when changed or destroyed.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Journal.h"
#include "engine/core/Math.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <span>
#include <utility>

namespace Engine {
namespace {

constexpr int SampleRate = 44100;
constexpr int BufferFrames = 1024;
constexpr int ChannelCount = 96;
constexpr float LimiterCeiling = 0.95f;
constexpr float LimiterRecoveryPerSample = 1e-4f;

bool s_IsOpen = false;
std::array<const AudioVoice*, ChannelCount> s_ChannelOwners{};
const AudioVoice* s_StreamOwner = nullptr;
Mix_Music* s_Stream = nullptr;

// A volley adds up past full scale. Ducking the whole mix for a moment sounds better than clipping it.
void Limit(void*, Uint8* bytes, int size)
{
    // Kept between calls, so the recovery carries on smoothly from one buffer to the next.
    static float gain = 1;
    for (float& sample : std::span(reinterpret_cast<float*>(bytes), size / sizeof(float))) {
        gain += (1 - gain) * LimiterRecoveryPerSample;
        // The gain drops at once and recovers slowly: a sample of 1.9 at gain 1 sets it to 0.5 and
        // comes out at 0.95.
        if (std::abs(sample) * gain > LimiterCeiling)
            gain = LimiterCeiling / std::abs(sample);
        sample *= gain;
    }
}

void CloseStream()
{
    Mix_FreeMusic(std::exchange(s_Stream, nullptr));
    s_StreamOwner = nullptr;
}

SDL_RWops* Reader(const AudioClip& clip)
{
    // Nothing is copied here, so the clip must outlive the stream that reads from it. The voice's
    // `m_Clip` sees to that.
    return SDL_RWFromConstMem(clip.Bytes().data(), static_cast<int>(clip.Bytes().size()));
}

void FreeChunk(Mix_Chunk* chunk)
{
    Mix_FreeChunk(chunk);
}

} // namespace

AudioDevice::AudioDevice()
{
    constexpr int Stereo = 2;
    // The final 0 allows no change of format, so `Limit` can count on float samples.
    s_IsOpen = Mix_OpenAudioDevice(SampleRate, AUDIO_F32SYS, Stereo, BufferFrames, nullptr, 0) == 0;
    if (!s_IsOpen) {
        Journal::Info("Playing without sound: {}", Mix_GetError());
        return;
    }
    Mix_AllocateChannels(ChannelCount);
    Mix_SetPostMix(Limit, nullptr);
}

AudioDevice::~AudioDevice()
{
    if (!std::exchange(s_IsOpen, false))
        return;
    CloseStream();
    // Voices may outlive the device. Without their entries they no longer touch the closed mixer.
    s_ChannelOwners.fill(nullptr);
    Mix_CloseAudio();
}

AudioVoice::AudioVoice(Asset<AudioClip> clip, float volume, bool loop) : m_Clip(std::move(clip))
{
    if (!s_IsOpen)
        return;
    const int repeats = loop ? -1 : 0;
    if (m_Clip->IsStreamed()) {
        // Takes the stream from the voice that had it, whose later calls then have no effect.
        CloseStream();
        s_Stream = Mix_LoadMUS_RW(Reader(*m_Clip), SDL_TRUE);
        // Set before `SetVolume`, which skips a voice that owns nothing.
        s_StreamOwner = this;
        SetVolume(volume);
        if (!s_Stream || Mix_PlayMusic(s_Stream, repeats) != 0)
            Journal::Error("Cannot play music: {}", Mix_GetError());
        return;
    }

    // Gives a free channel, or -1 when all are busy.
    m_Channel = Mix_GroupAvailable(-1);
    if (m_Channel < 0)
        return; // Among so many sounds one more is not missed.
    // Decoded once and kept in the clip, so later voices share the result. A failed decoding
    // leaves null and is tried again.
    if (!m_Clip->m_Decoded)
        m_Clip->m_Decoded = std::shared_ptr<Mix_Chunk>(Mix_LoadWAV_RW(Reader(*m_Clip), SDL_TRUE), FreeChunk);
    s_ChannelOwners[m_Channel] = this;
    SetVolume(volume);
    if (Mix_PlayChannel(m_Channel, static_cast<Mix_Chunk*>(m_Clip->m_Decoded.get()), repeats) < 0)
        Journal::Error("Cannot play a sound: {}", Mix_GetError());
}

AudioVoice::~AudioVoice()
{
    // `m_Clip` is released only after this body, so playback has stopped before the sound's memory
    // can go.
    if (OwnsStream())
        CloseStream();
    if (OwnsChannel()) {
        Mix_HaltChannel(m_Channel);
        s_ChannelOwners[m_Channel] = nullptr;
    }
}

void AudioVoice::SetVolume(float volume)
{
    // A volume of 0.5 gives level 64 of 128.
    const int level = static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME));
    if (OwnsStream())
        Mix_VolumeMusic(level);
    if (OwnsChannel())
        Mix_Volume(m_Channel, level);
}

void AudioVoice::SetPaused(bool paused)
{
    if (OwnsStream())
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    if (OwnsChannel())
        paused ? Mix_Pause(m_Channel) : Mix_Resume(m_Channel);
}

bool AudioVoice::OwnsStream() const
{
    return s_StreamOwner == this;
}

// A channel whose sound has ended may have gone to a later voice.
bool AudioVoice::OwnsChannel() const
{
    return m_Channel >= 0 && s_ChannelOwners[m_Channel] == this;
}

} // namespace Engine
