/*
 * Turns the server's answer into schedule entries, works out the days each level stays open, and
 * merges the schedule into the saved states. Read filters the records once, so the later functions
 * can rely on unique ids and parsed dates. The current time is always passed in by the caller.
 * CheckDicNeedUpdate is the only function here that changes the player's data.
 */
#include "levels/challenge/ChallengeSchedule.h"

#include "engine/core/ParseInteger.h"
#include "framework/core/Log.h"
#include "framework/utility/Json.h"

#include <set>

namespace Gloamrun::ChallengeSchedule {
namespace {

// The starting best must lose to any real result: a timed level takes the lower number and so
// starts very high, an endless one takes the higher and starts at 0.
ChallengeLevelState FreshState(const Entry& entry)
{
    const bool isEndLess = entry.Style == ChallengeLevelStyle::EndLess;
    return {.LevelStyle = entry.Style,
            .CurrentProgress = 0,
            .LeaderBoardName = entry.LeaderBoardName,
            .LevelEndTime = entry.EndTime,
            .ChallengeProgress = {isEndLess ? NoEndLessResult : NoNormalResult}};
}

} // namespace

std::optional<std::vector<Entry>> Read(const std::string& answer)
{
    std::vector<TessikComicsSeverData> records;
    try {
        records = Utility::Json::ToObject<std::vector<TessikComicsSeverData>>(answer);
    } catch (const std::exception& error) {
        Log::Warning("getTessikComics: {}", error.what());
        // Tells an unreadable answer apart from a readable one with no usable records, which gives
        // an empty list.
        return std::nullopt;
    }

    std::vector<Entry> schedule;
    std::set<int> seen;
    for (const TessikComicsSeverData& record : records) {
        const std::optional<int> id = ParseInteger(record.LevelID);
        const std::optional<DateTime> lastDay = DateTime::Parse(record.EndTime, ServerDatePattern);
        // The id is entered in the set only after both values were parsed. A broken record
        // therefore does not block a later good one with the same id, and among good ones the
        // first wins.
        if (!id || !lastDay || !seen.insert(*id).second) {
            Log::Warning("getTessikComics: skipped the record of level '{}' ending '{}'", record.LevelID,
                         record.EndTime);
            continue;
        }
        Log::Debug("漫画关卡 {} {} {}", record.LevelID, record.StartTime, record.EndTime);
        schedule.push_back({*id, GetLevelStyleForComicsType(record.ComicsType), record.LeaderBoardName, record.EndTime,
                            lastDay->Date()});
    }
    return schedule;
}

ChallengeLevelStyle GetLevelStyleForComicsType(const std::string& comicsType)
{
    // Any type other than "EndLess" counts as a timed level.
    return comicsType == "EndLess" ? ChallengeLevelStyle::EndLess : ChallengeLevelStyle::Normal;
}

int GetContinueDayForStringEndTime(const std::string& endTime, DateTime now)
{
    const std::optional<DateTime> lastDay = DateTime::Parse(endTime, ServerDatePattern);
    // A date that cannot be read counts as closed.
    if (!lastDay)
        return 0;
    return std::max(0, (*lastDay - now).Days() + 1);
}

int GetContinueDay(const Entry& entry, DateTime now)
{
    // The 1 counts the last day itself. At midnight two days before it the result is 3, at its own
    // start 1, and 24 hours later -1 + 1 = 0. Later times would go negative and are held at 0.
    return std::max(0, (entry.LastDay - now).Days() + 1);
}

// The pointer leads into the given vector and is valid only while that stays alive and unchanged.
const Entry* GetSeverDataForLevelID(const std::vector<Entry>& schedule, int levelId)
{
    const auto found = std::ranges::find(schedule, levelId, &Entry::LevelId);
    return found == schedule.end() ? nullptr : &*found;
}

int GetContinueDayForLevelID(const std::vector<Entry>& schedule, int levelId, DateTime now)
{
    const Entry* entry = GetSeverDataForLevelID(schedule, levelId);
    return entry ? GetContinueDay(*entry, now) : 1;
}

void CheckDicNeedUpdate(TessikComics& comics, const std::vector<Entry>& schedule, DateTime now)
{
    auto& states = comics.ChallengeLevelDic;
    const auto isNew = [&](const Entry& entry) { return !states.Contains(entry.LevelId); };
    const auto isClosed = [&](const Entry& entry) { return GetContinueDay(entry, now) == 0; };
    const bool hasNewLevel = std::ranges::any_of(schedule, isNew);
    // An empty schedule meets neither condition, so it leaves the saved states alone.
    if (!hasNewLevel && !std::ranges::any_of(schedule, isClosed))
        return;

    // The old states must be copied before the clear below. With a new level the copy is left
    // empty on purpose, so the loop finds no old result to carry over.
    const OrderedMap<int, ChallengeLevelState> before = hasNewLevel ? OrderedMap<int, ChallengeLevelState>{} : states;
    states.clear();
    for (const Entry& entry : schedule) {
        ChallengeLevelState state = FreshState(entry);
        // Only the best result is carried over. The current progress starts at 0 again, and the
        // board name and end time come from the new schedule.
        if (const ChallengeLevelState* old = before.Find(entry.LevelId); old && !isClosed(entry))
            state.ChallengeProgress = old->ChallengeProgress;
        states[entry.LevelId] = std::move(state);
    }
}

} // namespace Gloamrun::ChallengeSchedule
