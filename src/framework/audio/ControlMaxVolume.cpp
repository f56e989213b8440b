/*
 * Caps an audio source at the volume of its sound group, which is read once at creation and then
 * followed through a callback.
 */
#include "framework/audio/ControlMaxVolume.h"

#include "engine/scene/Binding.h"
#include "framework/audio/AudioComponent.h"
#include "framework/core/Registry.h"

namespace QuorvexFramework {

REGISTER_TYPES(ControlMaxVolume);

void ControlMaxVolume::OnCreated()
{
    m_AudioSource = Object().Require<AudioSource>();
    auto& audio = Service<AudioComponent>();
    m_Volume = audio[ModuleType];
    audio.SetOnVolumeChanged(ModuleType, {this, [this](float volume) { m_Volume = volume; }});
}

void ControlMaxVolume::OnUpdate()
{
    // With the group at 0.6, a source at 0.9 drops to 0.6 and one at 0.4 stays.
    m_AudioSource->Volume = std::min(m_AudioSource->Volume, m_Volume);
}

} // namespace QuorvexFramework
