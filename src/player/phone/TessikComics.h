#pragma once

#include "config/ChallengeLevelStyle.h"
#include "engine/core/OrderedMap.h"
#include "engine/data/Record.h"
#include "online/ServerRecords.h"
#include "player/IApplicationData.h"

#include <cstdlib>

namespace Gloamrun {

// The best result in a challenge: milliseconds for a timed level, waves for an endless one.
struct ChallengeProgress {
    std::string Progress;
    KeptFields Kept;
    FIELDS(Progress, Kept)

    // No text counts as 0.
    int GetChallengeProgress() const { return static_cast<int>(std::strtol(Progress.c_str(), nullptr, 10)); }
};

struct ChallengeLevelState {
    ChallengeLevelStyle LevelStyle{};
    // Of the run in play.
    int CurrentProgress = 0;
    std::string LeaderBoardName;
    // Its last day, as "yyyy-MM-dd".
    std::string LevelEndTime;
    Gloamrun::ChallengeProgress ChallengeProgress;
    KeptFields Kept;
    FIELDS(LevelStyle, CurrentProgress, LeaderBoardName, LevelEndTime, ChallengeProgress, Kept)
};

// Whether the player has met a boss, and beaten it.
struct HeroStateData {
    bool IsUnLock = false;
    bool IsDead = false;
    KeptFields Kept;
    FIELDS(IsUnLock, IsDead, Kept)
};

// The data of the comics app.
struct TessikComics final : IApplicationData {
    static constexpr const char* UnbeatenTime = "999999999";

    // The challenges that are on now, by level id.
    OrderedMap<int, ChallengeLevelState> ChallengeLevelDic;
    // By unit id.
    OrderedMap<int, HeroStateData> HeroStateDic;
    KeptFields Kept;
    FIELDS(ChallengeLevelDic, HeroStateDic, Kept)

    // The schedule as last applied; not saved.
    std::vector<TessikComicsSeverData> Schedule;

    // The styles played today whose daily reward waits.
    int NotificationCount() const override;

    // Applies the answer of "getTessikComics" to the stored levels. Records with a bad id or date are logged and
    // skipped; an unreadable answer, or one that comes before network time is known, changes nothing.
    bool ApplySchedule(std::string_view answer);
    // The days left until the end of the last day, 0 once it has passed; 1 for a level that is not scheduled.
    int GetContinueDayForLevelID(int levelId) const;
    static int GetContinueDayForStringEndTime(const std::string& endTime);
    static ChallengeLevelStyle GetLevelStyleForComicsType(const std::string& type);
    ChallengeLevelStyle GetLevelStyleForLevelID(int levelId) const;
    const TessikComicsSeverData* GetSeverDataForLevelID(int levelId) const;

    // A challenge of the style has started today, so its daily reward waits.
    static void OnChallengeStarted(ChallengeLevelStyle style);
    // Grants the day's reward of the style once; false when none waits.
    static bool ClaimDailyReward(ChallengeLevelStyle style);

private:
    void CheckDicNeedUpdate();
};

} // namespace Gloamrun
