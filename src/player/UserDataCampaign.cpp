// The player's way through levels and stories.

#include "config/ConfigComponent.h"
#include "config/Lookup.h"
#include "config/levels/ChapterDatabase.h"
#include "engine/core/Lists.h"
#include "game/Game.h"
#include "player/UserData.h"
#include "player/progress/PictorialBook.h"

namespace Gloamrun {

namespace {

// Counts for a level's first recorded win only; a first win at the gold stage pays this and
// HonorForGold, 8 in all.
constexpr int HonorForFirstWin = 3;
constexpr int HonorForGold = 5;
constexpr int HonorForLimitedLevel = 1;
constexpr int LevelThatUnlocksNothing = 2020;

// A lower stage number is the better result: 1 beats 2. NoStage as the new result never wins,
// while a real stage beats NoStage.
bool IsBetterStage(int stage, int than)
{
    return stage != CompleteLevelDetail::NoStage && (than == CompleteLevelDetail::NoStage || stage < than);
}

} // namespace

void UserData::CompleteLevel(const LevelDataConfig& level, int bestStageIndex, float totalTime)
{
    MaxLevelOrder = std::max(MaxLevelOrder, level.Order);
    // This branch writes no record, so a time-limit level without one comes here again at its next
    // win. One that has a record goes through RecordWin like the rest.
    if (level.LevelType == LevelType::TimeLimit && !CompleteLevelDetailDic.Contains(level.Id))
        AnalyzeData.AddHonor(HonorForLimitedLevel);
    else
        RecordWin(level, bestStageIndex, totalTime);

    // The win and MaxLevelOrder are already noted here; only the level's own UnlockLevel list is
    // passed over.
    if (level.Id == LevelThatUnlocksNothing)
        return;
    for (const int levelId : level.UnlockLevel)
        UnlockLevel(levelId);
}

void UserData::RecordWin(const LevelDataConfig& level, int stage, float totalTime)
{
    if (CompleteLevelDetailDic.Add(level.Id, {.Time = totalTime}))
        AnalyzeData.AddHonor(HonorForFirstWin);
    CompleteLevelDetail& detail = CompleteLevelDetailDic.At(level.Id);
    if (!IsBetterStage(stage, detail.Stage))
        return;
    detail.Stage = stage;
    // Gold is reached only past the check above, so a repeated gold result pays nothing more:
    // equal stages do not count as better.
    if (stage == CompleteLevelDetail::GoldStage) {
        AnalyzeData.AddHonor(HonorForGold);
        UserWorld.Achievement.CompletePictorialBook(PictorialBookType::Level, level.Id);
    }
}

// Takes the first chapter that holds the level; an id that no chapter has changes nothing.
void UserData::UnlockLevel(int levelId)
{
    const std::vector<ChapterConfig>& chapters = Game::Config->Get<ChapterDatabase>()->ChapterConfigs;
    for (int chapter = 0; chapter < std::ssize(chapters); ++chapter) {
        if (const LevelDataConfig* level = FindBy(chapters[chapter].Levels, &LevelDataConfig::Id, levelId)) {
            // Time-limit levels are filed under the chapter's position in ChapterConfigs, not
            // under an id of its own, so reordering the chapters would shift what players have
            // unlocked.
            AddIfAbsent(level->LevelType == LevelType::TimeLimit ? UnlockLimitLevelDic[chapter] : UnlockLevelIds,
                        levelId);
            return;
        }
    }
}

// Null when the level has no record, which includes a time-limit level that only earned the
// limited honor.
const CompleteLevelDetail* UserData::GetCompleteLevelDetail(int levelId) const
{
    return CompleteLevelDetailDic.Find(levelId);
}

void UserData::CompleteGoal(const std::string& id)
{
    CompleteGoalHashSet.Add(id);
}

bool UserData::HasCompleteGoal(const std::string& id) const
{
    return CompleteGoalHashSet.Contains(id);
}

bool UserData::LevelEventHasTrigger(int levelId, TriggerTime time)
{
    return LevelEventTriggerRecordsDic[levelId].Contains(time);
}

void UserData::LevelEventCompleteTrigger(int levelId, TriggerTime time)
{
    LevelEventTriggerRecordsDic[levelId].Add(time);
}

void UserData::AddLevelSceneKey(const std::string& key)
{
    AddIfAbsent(LevelSceneUnlockKeys, key);
}

// AddLevelSceneKey holds each key once, so removing the first match is enough.
void UserData::RemoveLevelSceneKey(const std::string& key)
{
    RemoveFirst(LevelSceneUnlockKeys, key);
}

void UserData::UnlockMainStory(const std::string& storyId)
{
    MainStoryDetails.Add(storyId, {.StoryId = storyId});
}

// Null until UnlockMainStory has added the story.
MainStoryDetail* UserData::GetMainStoryDetail(const std::string& storyId)
{
    return MainStoryDetails.Find(storyId);
}

} // namespace Gloamrun
