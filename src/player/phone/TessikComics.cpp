/*
 * Turns the server's schedule of comic levels into the player's challenge states and handles the
 * daily reward for playing them. ApplySchedule parses the answer, drops unusable records and calls
 * CheckDicNeedUpdate, which rebuilds ChallengeLevelDic when a level is new or has ended. Days left
 * are counted on the server's clock, so the time must be synchronized first. The daily reward runs
 * separately through the player's DailyReset: OnChallengeStarted opens an entry for a style, and
 * ClaimDailyReward pays it once.
 */
#include "player/phone/TessikComics.h"

#include "config/ConfigComponent.h"
#include "config/levels/ChallengeLevelDatabase.h"
#include "engine/core/ParseInteger.h"
#include "framework/core/Log.h"
#include "framework/utility/Extension.h"
#include "framework/utility/Json.h"
#include "game/Game.h"
#include "levels/goals/GoalComponent.h"
#include "online/ServerComponent.h"
#include "player/UserData.h"

#include <cmath>
#include <set>

namespace Gloamrun {

namespace {

// Turns the parser's exception into an empty result, so a bad date in a record is handled as data
// and does not stop the whole schedule.
std::optional<DateTime> ParseDay(const std::string& text)
{
    try {
        return Extension::DateTimeParseYYYY_MM_DD(text);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

// Only records that can be applied: an integer id that comes first, and a readable last day.
std::vector<TessikComicsSeverData> ReadableRecords(std::vector<TessikComicsSeverData> records)
{
    std::set<int> seen;
    std::erase_if(records, [&seen](const TessikComicsSeverData& record) {
        const std::optional<int> id = ParseInteger(record.LevelID);
        // The first fault found decides, and the order matters: the id is dereferenced only once
        // it has parsed. It is noted as seen before the date is checked, so a record dropped for
        // its date still rules out a later one with the same id.
        const char* fault = !id                         ? "its LevelID is no integer"
                            : !seen.insert(*id).second  ? "its LevelID comes twice"
                            : !ParseDay(record.EndTime) ? "its EndTime is no date"
                                                        : nullptr;
        if (fault)
            Log::Warning("The comics schedule's record {} is skipped: {}.", record.LevelID, fault);
        return fault != nullptr;
    });
    return records;
}

DailyReset& Today()
{
    return UserData::Instance().UserWorld.DailyReset;
}

} // namespace

int TessikComics::NotificationCount() const
{
    int count = 0;
    for (const auto& [style, daily] : Today().TessikComicDailies)
        count += !daily.HasGetReward;
    return count;
}

bool TessikComics::ApplySchedule(std::string_view answer)
{
    // Without the server's time every level would seem to have 0 days left, and the rebuild would
    // reset the best results.
    if (!Game::Server->HasSynchronizeWebTime())
        return false;
    std::vector<TessikComicsSeverData> records;
    try {
        records = Utility::Json::ToObject<std::vector<TessikComicsSeverData>>(answer);
    } catch (const std::exception& error) {
        Log::Warning("The comics schedule cannot be read: {}", error.what());
        return false;
    }
    // Replaced only after the whole answer has parsed, so an unreadable one leaves the former
    // schedule in force.
    Schedule = ReadableRecords(std::move(records));
    for (const TessikComicsSeverData& record : Schedule)
        Log::Debug("漫画 {} {} {} {}", record.LevelID, record.ComicsType, record.StartTime, record.EndTime);
    CheckDicNeedUpdate();
    return true;
}

void TessikComics::CheckDicNeedUpdate()
{
    bool hasNewLevel = false;
    bool hasEndedLevel = false;
    for (const TessikComicsSeverData& record : Schedule) {
        // The dereference relies on ReadableRecords having kept only integer ids.
        const int id = *ParseInteger(record.LevelID);
        hasNewLevel |= !ChallengeLevelDic.Contains(id);
        hasEndedLevel |= GetContinueDayForStringEndTime(record.EndTime) == 0;
    }
    // Without a new or ended level the states stay untouched, even that of a level that has left
    // the schedule; the next rebuild drops it.
    if (!hasNewLevel && !hasEndedLevel)
        return;
    // A level that has only ended takes no best result of the others with it; a new level starts them all afresh.
    OrderedMap<int, ChallengeLevelState> kept;
    // Has to be copied before the clear below.
    if (!hasNewLevel)
        kept = ChallengeLevelDic;
    ChallengeLevelDic.clear();
    for (const TessikComicsSeverData& record : Schedule) {
        const int id = *ParseInteger(record.LevelID);
        ChallengeLevelState& state = ChallengeLevelDic[id];
        state.LevelStyle = GetLevelStyleForComicsType(record.ComicsType);
        state.LeaderBoardName = record.LeaderBoardName;
        state.LevelEndTime = record.EndTime;
        state.CurrentProgress = 0;
        const ChallengeLevelState* before = kept.Find(id);
        // With level 1 ended, level 2 running and nothing new, 2 keeps its best result and 1
        // starts afresh. Had a level 3 appeared, kept would be empty and all three would start
        // afresh.
        if (before && GetContinueDayForStringEndTime(record.EndTime) > 0)
            state.ChallengeProgress = before->ChallengeProgress;
        else
            state.ChallengeProgress.Progress = state.LevelStyle == ChallengeLevelStyle::Normal ? UnbeatenTime : "0";
    }
}

// Gives 0 for a level that is over, but also when the date is unreadable or the time is not
// synchronized.
int TessikComics::GetContinueDayForStringEndTime(const std::string& endTime)
{
    const std::optional<DateTime> end = ParseDay(endTime);
    if (!end || !Game::Server->HasSynchronizeWebTime())
        return 0;
    // Adding 1 makes the last day count in full: 2.5 days ahead gives 3, and half a day past the
    // start of the end day truncates to 0 and gives 1. From one full day past, the result is 0 or
    // less.
    const double days = std::trunc((*end - Game::Server->NetworkTime()).TotalDays()) + 1;
    // The cap comes before the cast, since converting a double beyond the range of int is
    // undefined.
    return days > 0 ? static_cast<int>(std::min<double>(days, INT32_MAX)) : 0;
}

// A level that is not in the schedule counts as having one day left, so it does not pass for
// ended.
int TessikComics::GetContinueDayForLevelID(int levelId) const
{
    const TessikComicsSeverData* record = GetSeverDataForLevelID(levelId);
    return record ? GetContinueDayForStringEndTime(record->EndTime) : 1;
}

// The match is exact, spelling and case included; any other text means Normal.
ChallengeLevelStyle TessikComics::GetLevelStyleForComicsType(const std::string& type)
{
    return type == "EndLess" ? ChallengeLevelStyle::EndLess : ChallengeLevelStyle::Normal;
}

ChallengeLevelStyle TessikComics::GetLevelStyleForLevelID(int levelId) const
{
    const TessikComicsSeverData* record = GetSeverDataForLevelID(levelId);
    return record ? GetLevelStyleForComicsType(record->ComicsType) : ChallengeLevelStyle::Normal;
}

// The pointer leads into Schedule and is invalid once ApplySchedule replaces the list.
const TessikComicsSeverData* TessikComics::GetSeverDataForLevelID(int levelId) const
{
    const auto found = std::ranges::find_if(
        Schedule, [levelId](const TessikComicsSeverData& record) { return ParseInteger(record.LevelID) == levelId; });
    return found != Schedule.end() ? &*found : nullptr;
}

void TessikComics::OnChallengeStarted(ChallengeLevelStyle style)
{
    // An existing entry is left alone, or a second start on the same day would make the reward
    // claimable again.
    if (!Today().TessikComicDailies.Contains(style))
        Today().TessikComicDailies[style] = {};
}

// False when the style was not started today or its reward is already taken.
bool TessikComics::ClaimDailyReward(ChallengeLevelStyle style)
{
    TessikComicDaily* daily = Today().TessikComicDailies.Find(style);
    if (!daily || daily->HasGetReward)
        return false;
    // Marked before the rewards are paid, so a claim made while they are being handed out is
    // refused.
    daily->HasGetReward = true;
    for (const GoalReward& reward : Game::Config->Get<ChallengeLevelDatabase>()->TessikComicDailyReward.GoalRewards)
        GoalComponent::InvokeReward(reward);
    return true;
}

} // namespace Gloamrun
