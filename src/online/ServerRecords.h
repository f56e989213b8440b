#pragma once

#include "engine/data/Record.h"
#include "game/Gloamrun.h"

#include <string>
#include <vector>

// What travels to and from the game server as JSON. The names of the fields are the keys on the wire.
namespace Gloamrun {

inline constexpr const char* ServerDatePattern = "yyyy-MM-dd";

// One board of "getLeaderBoardType".
struct LeaderBoardType {
    static constexpr const char* NoLimit = "-1";

    // A challenge's board begins with its level id and a space.
    std::string Name;
    // "HonorLevel", "LevelProgress", "Upgrade", or a challenge's "Normal" or "EndLess".
    std::string Type;
    // The first and the last day.
    std::string StartTime = NoLimit;
    std::string EndTime = NoLimit;
    FIELDS(Name, Type, StartTime, EndTime)

    // By network time. True while that is unknown, and for a day that cannot be read.
    bool IsExpired() const;
};

// One rank of "getLeaderBoardInfo".
struct LeaderBoardItemData {
    std::string PlayerId;
    std::string Name;
    // A `UserTitle` as JSON text, or "null".
    std::string Title;
    std::string Score;
    FIELDS(PlayerId, Name, Title, Score)
};

// What a player scored with.
struct BattleConfig {
    float Time = 0;
    std::vector<int> TeamConfig;
    std::vector<int> SkillConfig;
    int AbilitySkillLevel = 0;
    int PhysiqueSkillLevel = 0;
    int BuildingSkillLevel = 0;
    FIELDS(Time, TeamConfig, SkillConfig, AbilitySkillLevel, PhysiqueSkillLevel, BuildingSkillLevel)
};

struct LeaderBoardUploadData {
    std::string PlayerId;
    std::string LeaderBoardName;
    std::string Score;
    Gloamrun::BattleConfig BattleConfig;
    FIELDS(PlayerId, LeaderBoardName, Score, BattleConfig)
};

// The answer to "getDetailInfo": an `AvatarData` and a `BattleConfig`, each as JSON text.
struct LeaderBoardPlayerDetailDataMsg {
    std::string Avatar;
    std::string BattleConfig;
    FIELDS(Avatar, BattleConfig)
};

// One scheduled challenge of "getTessikComics".
struct TessikComicsSeverData {
    std::string LevelID;
    std::string ComicsType;
    std::string LeaderBoardName;
    std::string StartTime;
    std::string EndTime;
    FIELDS(LevelID, ComicsType, LeaderBoardName, StartTime, EndTime)
};

} // namespace Gloamrun
