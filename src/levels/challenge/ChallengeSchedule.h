#pragma once

#include "engine/core/DateTime.h"
#include "online/ServerRecords.h"
#include "player/phone/TessikComics.h"

#include <optional>
#include <vector>

// The rules that turn the server's schedule of challenges into the player's list of them. They need no screen.
namespace Gloamrun::ChallengeSchedule {

inline constexpr const char* NoNormalResult = "999999999";
inline constexpr const char* NoEndLessResult = "0";

// One usable record of the schedule.
struct Entry {
    int LevelId = 0;
    ChallengeLevelStyle Style{};
    std::string LeaderBoardName;
    std::string EndTime;
    // The start of the last day.
    DateTime LastDay;
};

// The usable records of an answer of "getTessikComics", in its order. A record with a level id that is no whole number
// or that came before, or with an end date that cannot be read, is logged and left out. An answer that is no list of
// records gives nothing.
std::optional<std::vector<Entry>> Read(const std::string& answer);

ChallengeLevelStyle GetLevelStyleForComicsType(const std::string& comicsType);

// The days left up to the end of the last day, counted from `now`: 1 on the last day, 0 once it has passed.
int GetContinueDayForStringEndTime(const std::string& endTime, DateTime now);
int GetContinueDay(const Entry& entry, DateTime now);
// 1 for a level that the schedule does not name.
int GetContinueDayForLevelID(const std::vector<Entry>& schedule, int levelId, DateTime now);
const Entry* GetSeverDataForLevelID(const std::vector<Entry>& schedule, int levelId);

// Brings the saved states in line with the schedule. They stay as they are while every scheduled level is known and
// open. A new level restarts every state. A level that has closed restarts the states too, but those that are still
// scheduled and open keep their best results.
void CheckDicNeedUpdate(TessikComics& comics, const std::vector<Entry>& schedule, DateTime now);

} // namespace Gloamrun::ChallengeSchedule
