#pragma once

#include "engine/assets/Asset.h"

namespace Engine {

class AudioClip;

// The sound card, open for as long as this object lives. Without one the game runs silently.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
};

// One playing of a clip on the device, from its start until the voice is destroyed. Only one streamed clip is heard at
// a time: the latest.
class AudioVoice {
public:
    AudioVoice(Asset<AudioClip> clip, float volume, bool loop);
    ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    void SetVolume(float volume);
    void SetPaused(bool paused);

private:
    bool OwnsStream() const;
    bool OwnsChannel() const;

    Asset<AudioClip> m_Clip;
    int m_Channel = -1;
};

} // namespace Engine
