#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/Framework.h"
#include "framework/audio/AudioEnum.h"

namespace QuorvexFramework {

// Keeps its object's audio source from being louder than a sound group. It never raises the volume.
class ControlMaxVolume : public Component {
public:
    SoundModuleType ModuleType = SoundModuleType::Sound;
    FIELDS(ModuleType)

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    Handle<AudioSource> m_AudioSource;
    float m_Volume = 0;
};

} // namespace QuorvexFramework
