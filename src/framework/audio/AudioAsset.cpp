#include "framework/audio/AudioAsset.h"

#include "engine/data/Codecs.h"

namespace QuorvexFramework {

std::vector<std::string> AudioAsset::GetValues()
{
    std::vector<std::string> names;
    for (const AudioEnum value : EnumValues<AudioEnum>())
        names.push_back(EnumName(value));
    return names;
}

} // namespace QuorvexFramework

void Engine::Codec<QuorvexFramework::AudioAsset>::Read(QuorvexFramework::AudioAsset& asset, const Json& json,
                                                       Reader& reader)
{
    Codec<std::string>::Read(asset.EnumStr, json, reader);
    // The game plays nothing for a misspelt name, so only the content check can point it out.
    if (reader.Mode() == ReadMode::CheckedContent && !asset.EnumStr.empty())
        reader.Expect(ParseEnum<QuorvexFramework::AudioEnum>(asset.EnumStr).has_value(), "the name of a sound");
}
