#pragma once

#include "engine/data/FieldList.h"
#include "framework/Framework.h"
#include "framework/audio/AudioEnum.h"

namespace QuorvexFramework {

// Names a sound by text, for configuration records and story commands. In data it is just that text.
struct AudioAsset {
    std::string EnumStr;

    // `None` when the text names no sound.
    AudioEnum Value() const { return ParseEnum<AudioEnum>(EnumStr).value_or(AudioEnum::None); }
    static std::vector<std::string> GetValues();
};

} // namespace QuorvexFramework

template <>
struct Engine::Codec<QuorvexFramework::AudioAsset> {
    static void Read(QuorvexFramework::AudioAsset& asset, const Json& json, Reader& reader);
    static Json Write(const QuorvexFramework::AudioAsset& asset, Writer&) { return asset.EnumStr; }
};
