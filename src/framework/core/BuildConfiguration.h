#pragma once

#include "engine/data/Json.h"
#include "engine/data/Record.h"
#include "framework/Framework.h"

namespace QuorvexFramework {

// The sales channels.
NAMED_ENUM(MarketPlatform, None, IOS, AndroidDomestic, Vivo, Oppo, AndroidForeign, OppoSuperCasual, Mi, C233, TapTap,
           Haoyoukuaibao, BaMen);

// What differs from build to build, read from the asset "BuildConfiguration".
struct BuildConfiguration {
    // Throws `DataError` while the asset is missing or bad.
    static BuildConfiguration& Instance();
    // Drops what was read, so that the next `Instance()` reads the asset and the data folder's overlay again.
    static void Forget();

    std::string ApplicationIdentifier;
    int MajorVer = 0;
    int MinorVer = 0;
    int PitchVer = 0;
    QuorvexFramework::MarketPlatform MarketPlatform{};
    // Shows the debug console. Unless the asset says otherwise, the CMake option GLOAMRUN_BUILD_FOR_TEST decides.
    bool BuildForTest = false;
    bool ShowLog = true;
    // The adult variant.
    bool R18 = false;
    // Addresses, ids and secrets, in one object for each outside service. The data folder's "Services.json" is laid
    // over them, so that no secret need be in the repository.
    Engine::Json Services;

    FIELDS(ApplicationIdentifier, MajorVer, MinorVer, PitchVer, MarketPlatform, BuildForTest, ShowLog, R18, Services)

    std::string VersionCode() const;
    // A part of the text that is no number is skipped, but keeps its position.
    bool IsNewOrEqualThan(std::string_view versionCode) const;
    bool IsDomestic() const;
};

} // namespace QuorvexFramework
