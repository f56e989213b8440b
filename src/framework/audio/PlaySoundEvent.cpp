/*
 * Links an animator's events to the audio service, so that an event named after a sound plays it.
 */
#include "framework/audio/PlaySoundEvent.h"

#include "engine/motion/Animator.h"
#include "engine/scene/Binding.h"
#include "framework/audio/AudioAsset.h"
#include "framework/audio/AudioComponent.h"
#include "framework/core/Registry.h"

namespace QuorvexFramework {

REGISTER_TYPES(PlaySoundEvent);

void PlaySoundEvent::PlaySound(AudioEnum audioClip)
{
    Service<AudioComponent>().PlayUISound(audioClip);
}

void PlaySoundEvent::OnCreated()
{
    // Other event names become `None`, which the service ignores. Without an animator nothing is
    // linked.
    if (auto* animator = Object().Get<Animator>())
        animator->EventReached.Add(this, [this](const std::string& name) { PlaySound(AudioAsset{name}.Value()); });
}

} // namespace QuorvexFramework
