/*
 * Picks the ad configuration asset for a sales channel and parses it once. Later calls get the
 * cached copy, whatever channel they pass. A failed search is not cached, so the next call looks
 * again.
 */
#include "online/AdConfig.h"

#include "engine/assets/ContentFiles.h"
#include "engine/data/Fields.h"
#include "framework/core/Log.h"

namespace Gloamrun {
namespace {

const char* AssetNameFor(MarketPlatform platform)
{
    using enum MarketPlatform;
    switch (platform) {
    case None:
        return "";
    case IOS:
        return "ATSDK_IOS";
    case Vivo:
        return "Vivo";
    case Oppo:
    case OppoSuperCasual:
        return "Oppo";
    case Mi:
        return "Mi";
    default:
        // This compares enumerator order: channels up to this one without a case above share the
        // Android asset, and later ones throw.
        if (platform > Haoyoukuaibao)
            throw std::out_of_range("No ad network serves the channel " + EnumName(platform));
        return "ATSDK_Android";
    }
}

} // namespace

const AdConfig* AdConfig::Instance(MarketPlatform platform)
{
    static std::optional<AdConfig> cached;
    if (cached)
        return &*cached;
    const ContentFile* asset = ContentFiles::Find(fmt::format("AdConfig/{}", AssetNameFor(platform)), ".json");
    Log::Debug(EnumName(platform));
    if (!asset) {
        Log::Warning("没找到广告配置");
        return nullptr;
    }
    Log::Debug(asset->Name);
    return &cached.emplace(FromJson<AdConfig>(asset->ReadJson(), asset->Name));
}

} // namespace Gloamrun
