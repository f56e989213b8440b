#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

// Plays one clip at a time. It keeps time by the frame loop's real clock, not by the device, so a sound starts and
// ends on the same frames whether or not anyone can hear it. Changes to the fields are heard at the end of the frame.
class AudioSource : public Component {
public:
    Asset<AudioClip> Clip;
    float Volume = 1;
    bool Loop = false;
    bool PlayOnEnable = false;
    std::string MixerGroup;

    FIELDS(Clip, Volume, Loop, PlayOnEnable, MixerGroup)

    // Starts `Clip` from its beginning. Does nothing without one, or while the source is not running.
    void Play();
    void Stop();
    void Pause();
    void Resume();

    // False while paused.
    bool IsPlaying() const { return m_Playing && !m_IsPaused; }

protected:
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    Asset<AudioClip> m_Playing;
    std::optional<AudioVoice> m_Voice;
    float m_Position = 0;
    int64_t m_StartFrame = 0;
    bool m_IsPaused = false;
    bool m_IsVoiceLooping = false;
};

} // namespace Engine
