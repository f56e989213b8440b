#pragma once

#include "config/ChallengeLevelStyle.h"
#include "engine/core/OrderedMap.h"
#include "engine/data/Record.h"
#include "player/IApplicationData.h"

#include <cstdlib>

namespace Gloamrun {

// The best result in a challenge: milliseconds for a timed level, waves for an endless one.
struct ChallengeProgress {
    std::string Progress;
    FIELDS(Progress)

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
    FIELDS(LevelStyle, CurrentProgress, LeaderBoardName, LevelEndTime, ChallengeProgress)
};

// Whether the player has met a boss, and beaten it.
struct HeroStateData {
    bool IsUnLock = false;
    bool IsDead = false;
    FIELDS(IsUnLock, IsDead)
};

// The data of the comics app.
struct TessikComics final : IApplicationData {
    // The challenges that are on now, by level id.
    OrderedMap<int, ChallengeLevelState> ChallengeLevelDic;
    // By unit id.
    OrderedMap<int, HeroStateData> HeroStateDic;
    FIELDS(ChallengeLevelDic, HeroStateDic)
};

} // namespace Gloamrun
