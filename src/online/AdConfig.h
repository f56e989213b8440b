#pragma once

#include "engine/data/Record.h"
#include "framework/core/BuildConfiguration.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

NAMED_ENUM(AdsPlatform, None, Tandrel, Mediation, Vivo, Oppo, Mi);
NAMED_ENUM(BannerLayout, Top, Bottom);

// The ids under which an ad network knows the game and its placements.
struct AdConfig {
    Gloamrun::AdsPlatform AdsPlatform{};
    std::string AppId;
    std::string BannerId;
    std::string InterstitialId;
    std::string RewardVideoId;
    bool ShowSplash = false;
    std::string SplashId;
    FIELDS(AdsPlatform, AppId, BannerId, InterstitialId, RewardVideoId, ShowSplash, SplashId)

    // The configuration packed for a sales channel, or null. The first one found stays for the run.
    // Throws std::out_of_range for a channel that no network serves.
    static const AdConfig* Instance(MarketPlatform platform);
};

} // namespace Gloamrun
