#pragma once

#include "engine/assets/Asset.h"
#include "engine/audio/AudioClip.h"
#include "framework/Framework.h"
#include "framework/audio/AudioEnum.h"

namespace QuorvexFramework {

// One entry of the audio service's cache of clips.
struct AudioUseInfo {
    bool LoadingComplete = false;
    QuorvexFramework::AudioEnum AudioEnum{};
    std::string AssetKey;
    Asset<Engine::AudioClip> AudioClip; // Null while loading, and when the load has failed.
    float TimeSinceLastUse = 0;         // Real seconds since the clip was requested or heard.
};

struct AudioKey {
    // The address of a sound's clip; empty for `None`. Throws for a value outside the enumeration.
    static std::string Value(AudioEnum audioEnum);
};

} // namespace QuorvexFramework
