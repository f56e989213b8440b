#pragma once

#include "engine/core/Signal.h"
#include "framework/audio/SoundAgentHelper.h"

namespace QuorvexFramework {

// The players of one kind of sound, and their volume. Music has a single player, so a new piece replaces the old one;
// the other groups grow as sounds overlap.
class SoundGroupHelper : public Component {
public:
    std::vector<Handle<SoundAgentHelper>> SoundHelpers;
    std::string MixerGroup; // Of the players that it makes.
    FIELDS(m_SoundModuleType, SoundHelpers, m_Volume, MixerGroup)

    QuorvexFramework::SoundModuleType SoundModuleType() const { return m_SoundModuleType; }

    float Volume() const { return m_Volume; }
    // Also sets the mixer group "Scene" + the group's kind, to which cut-scenes and dialogue send their own sources.
    void SetVolume(float volume);
    void SetOnVolumeChanged(Callback<float> callback) { m_OnVolumeChanged.Add(std::move(callback)); }

    SoundAgentHelper& Play(const AudioUseInfo& info, float fadeInSeconds);
    void Stop(float fadeOutSeconds);

private:
    SoundAgentHelper& ChoosePlayer();
    SoundAgentHelper& AddPlayer();

    QuorvexFramework::SoundModuleType m_SoundModuleType{};
    float m_Volume = 1;
    Signal<float> m_OnVolumeChanged;
};

} // namespace QuorvexFramework
