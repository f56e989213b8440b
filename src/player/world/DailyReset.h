#pragma once

#include "config/ChallengeLevelStyle.h"
#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Routine.h"
#include "engine/data/Record.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

struct TessikComicDaily {
    bool HasGetReward = false;
    KeptFields Kept;
    FIELDS(HasGetReward, Kept)
};

// What is cleared once on each calendar day. It goes by network time, so turning the device's clock earns nothing.
struct DailyReset {
    static constexpr int FreeDiamondClaimsPerDay = 5;

    DateTime LastResetTime;
    int RemainFreeDiamondClaimCount = 0;
    OrderedMap<std::string, int> Count;
    OrderedMap<ChallengeLevelStyle, TessikComicDaily> TessikComicDailies;
    // The keys of the store's surprises of the day; empty until it has drawn them.
    std::string DailySurpriseLimit5Diamond;
    std::vector<std::string> DailySurprise75Off;
    KeptFields Kept;
    FIELDS(LastResetTime, RemainFreeDiamondClaimCount, Count, TessikComicDailies, DailySurpriseLimit5Diamond,
           DailySurprise75Off, Kept)

    // Watches for a new day for whoever the player is, without end.
    static Routine TimeCheck();
    void Reset();

    void AddCount(const std::string& key, int count) { Count[key] += count; }
    int GetCount(const std::string& key) const { return Count.GetOr(key); }
};

} // namespace Gloamrun
