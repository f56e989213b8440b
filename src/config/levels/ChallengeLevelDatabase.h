#pragma once

#include "config/ChallengeLevelStyle.h"
#include "config/levels/LevelDataConfig.h"
#include "config/store/AttendanceRewardConfig.h"
#include "framework/core/SerializedDatabase.h"

namespace Gloamrun {

// A challenge's comic page and the level that it plays.
struct ChallengeLevelData {
    std::string Author;
    std::string Title;
    std::string StyleDesc;
    std::string ProgressDesc;
    std::string Desc;
    LevelDataConfig LevelConfig;
    FIELDS(Author, Title, StyleDesc, ProgressDesc, Desc, LevelConfig)
};

struct ChallengeLevelGroupConfig {
    std::string Guid;
    std::string Label;
    ChallengeLevelStyle LevelStyle{};
    std::vector<ChallengeLevelData> LevelDatas;
    FIELDS(Guid, Label, LevelStyle, LevelDatas)
};

// The levels that the server may schedule in the comics app.
struct ChallengeLevelDatabase : SerializedListDatabase<ChallengeLevelGroupConfig> {
    AttendanceRewardConfig TessikComicDailyReward;
    FIELDS_AFTER(SerializedListDatabase, TessikComicDailyReward)

    const ChallengeLevelData* FindLevelDataConfig(int id) const;
};

} // namespace Gloamrun
