#pragma once

#include "engine/scene/Component.h"
#include "framework/Framework.h"
#include "framework/audio/AudioEnum.h"

namespace QuorvexFramework {

// Plays interface sounds for a template: each event of its object's animator that is named after a sound plays it.
class PlaySoundEvent : public Component {
public:
    void PlaySound(AudioEnum audioClip);

protected:
    void OnCreated() override;
};

} // namespace QuorvexFramework
