/*
 * Checks the levels of the campaign and the challenges, and then the chapters that hold the
 * campaign's levels. The levels rule sends both databases through CheckLevel with one shared
 * LevelKeys, so an id in a challenge also collides with one in the campaign. CheckLevel hands a
 * level on to the helpers for goals, stages and successors, and each helper gets the data together
 * with its Place, so that a finding names the spot in the content.
 */
#include "check/References.h"
#include "config/Lookup.h"
#include "config/levels/ChallengeLevelDatabase.h"
#include "config/levels/ChapterDatabase.h"

namespace Gloamrun {

namespace {

// The first chapter holds both at the position of their id.
constexpr int FirstLevelId = 0;
constexpr int PrisonLevelId = 26;
constexpr size_t ChaptersOnTheMap = 4;
// Inclusive: 99 sub-goals pass, 100 are reported.
constexpr size_t MostSubGoals = 99;

// What must be unique over the campaign and the challenges together.
struct LevelKeys {
    UniqueValues LevelIds;
    UniqueValues GoalIds;
};

void ExpectGoal(const LevelDataConfig& level, const std::string& id, const Place& at)
{
    at.Expect(FindBy(level.Goals, &Goal::Id, id), "the level has no such goal");
}

// A condition may name a sub-goal of any goal in the same level, not just of the goal that holds
// the condition.
void CheckConditions(const LevelDataConfig& level, const std::vector<std::string>& ids, const Place& list)
{
    for (const Placed<std::string>& id : Each(ids, list)) {
        const auto holdsIt = [&](const Goal& goal) { return FindBy(goal.SubGoals, &SubGoal::Id, id.Value) != nullptr; };
        id.At.Expect(std::ranges::any_of(level.Goals, holdsIt), "the level has no such sub-goal");
    }
}

// Para holds one of several types. A string names a goal of this same level, a HandleComponent
// must have its ComponentData, and other types pass unchecked.
void CheckResults(const LevelDataConfig& level, const std::vector<GoalResult>& results, const Place& list)
{
    for (const auto& [result, at] : Each(results, list)) {
        if (const auto* goalId = std::get_if<std::string>(&result.Para))
            ExpectGoal(level, *goalId, at["Para"]);
        if (std::holds_alternative<HandleComponent>(result.Para))
            ExpectFields(at["Para"], {"ComponentData"});
    }
}

void CheckGoals(const LevelDataConfig& level, const Place& place, UniqueValues& goalIds)
{
    // Sub-goal ids are unique within one level only, so two levels may use the same one. Goal ids
    // go into the set that the caller shares between all levels.
    UniqueValues subGoalIds;
    for (const auto& [goal, at] : Each(level.Goals, place["Goals"])) {
        goalIds.Add(goal.Id, at["Id"]);
        at["SubGoals"].Expect(goal.SubGoals.size() <= MostSubGoals, "holds too many sub-goals");
        for (const auto& [subGoal, subGoalAt] : Each(goal.SubGoals, at["SubGoals"]))
            subGoalIds.Add(subGoal.Id, subGoalAt["Id"]);
        CheckConditions(level, goal.SuccessCondition, at["SuccessCondition"]);
        CheckConditions(level, goal.FailedCondition, at["FailedCondition"]);
        CheckResults(level, goal.SuccessfulResult, at["SuccessfulResult"]);
        CheckResults(level, goal.FailedResult, at["FailedResult"]);
    }
    for (const auto& [id, at] : Each(level.DefaultGoal, place["DefaultGoal"]))
        ExpectGoal(level, id, at);
}

// Times must rise strictly from gold to copper, and the first one must be above 0. With 60, 90 and
// 90 the copper stage is reported. A null stage is skipped and leaves formerTime alone, so with
// 60, null and 50 copper is compared with gold and reported.
void CheckStages(const LevelDataConfig& level, const Place& at)
{
    float formerTime = 0;
    for (const auto& [name, stage] : {std::pair{"GoldStage", &level.GoldStage},
                                      {"SliverStage", &level.SliverStage},
                                      {"CopperStage", &level.CopperStage}}) {
        if (!*stage)
            continue;
        at[name].Expect((*stage)->Time > formerTime, "must be null, or allow more time than the stage before");
        at[name].Expect(level.LevelType != LevelType::EndLess, "must be null in an endless level");
        // Updated even after a finding, so the next stage is measured against this one: with 60,
        // 50 and 55 only the middle stage is reported.
        formerTime = (*stage)->Time;
    }
}

void CheckSuccessors(ContentCheck& check, const std::vector<int>& ids, const Place& list)
{
    for (const auto& [id, at] : Each(ids, list)) {
        ExpectLevel(check, id, at);
        // A level that is not found passes the second test, because ExpectLevel has already dealt
        // with the missing id.
        const LevelDataConfig* next = check.Get<ChapterDatabase>().FindLevelDataConfig(id);
        at.Expect(!next || next->LevelType != LevelType::EndLess, "an endless level has no place on the map");
    }
}

void CheckLevel(ContentCheck& check, const LevelDataConfig& level, const Place& place, LevelKeys& keys)
{
    keys.LevelIds.Add(level.Id, place["Id"]);
    ExpectFields(place, {"Name", "DefaultGoal"});
    CheckGoals(level, place, keys.GoalIds);
    CheckStages(level, place);
    // Without a time limit, only a failing goal ends an endless level.
    if (level.LevelType == LevelType::EndLess)
        place["Goals"].Expect(
            std::ranges::any_of(level.Goals, [](const Goal& goal) { return !goal.FailedCondition.empty(); }),
            "an endless level needs a goal that can fail");
    CheckSuccessors(check, level.UnlockLevel, place["UnlockLevel"]);
    CheckSuccessors(check, level.NextLineLevel, place["NextLineLevel"]);
    // -1 stands for no replacement and is not looked up; WeaponId below uses the same mark for no
    // weapon.
    if (level.ReplaceSceneId != -1)
        ExpectLevel(check, level.ReplaceSceneId, place["ReplaceSceneId"]);
    for (const auto& [enemy, at] : Each(level.EnemyInfoConfigs, place["EnemyInfoConfigs"])) {
        ExpectUnit(check, enemy.UnitId, at["UnitId"]);
        if (enemy.WeaponId != -1)
            ExpectWeapon(check, enemy.WeaponId, at["WeaponId"]);
    }
}

const ContentRule levels([](ContentCheck& check) {
    LevelKeys keys;
    const auto [campaign, campaignAt] = check.Database<ChapterDatabase>();
    for (const auto& [chapter, chapterAt] : Each(campaign.ChapterConfigs, campaignAt["ChapterConfigs"])) {
        for (const auto& [level, at] : Each(chapter.Levels, chapterAt["Levels"])) {
            CheckLevel(check, level, at, keys);
            // One point is enough for the chapter, however many time-limited levels it has.
            if (level.LevelType == LevelType::TimeLimit)
                ExpectAtLeast(1, chapterAt["LimitedTimeLevelPoint"]);
        }
    }
    const auto [challenges, challengesAt] = check.Database<ChallengeLevelDatabase>();
    for (const auto& [group, groupAt] : Each(challenges.Values, challengesAt["Values"])) {
        for (const auto& [challenge, at] : Each(group.LevelDatas, groupAt["LevelDatas"]))
            CheckLevel(check, challenge.LevelConfig, at["LevelConfig"], keys);
    }
});

const ContentRule chapters([](ContentCheck& check) {
    const auto [campaign, root] = check.Database<ChapterDatabase>();
    ExpectAtLeast(ChaptersOnTheMap, root["ChapterConfigs"]);
    // Only the counts are compared; nothing here ties a story entry to a particular chapter.
    root["ChapterStories"].Expect(campaign.ChapterStories.size() == campaign.ChapterConfigs.size(),
                                  "needs an entry for each chapter");
    for (const auto& [chapter, at] : Each(campaign.ChapterConfigs, root["ChapterConfigs"]))
        ExpectFields(at, {"Name", "Levels"});
    for (const int id : {FirstLevelId, PrisonLevelId}) {
        // The id doubles as the index into the first chapter's levels, so level 26 must be the
        // 27th entry. Inserting or removing a level before it breaks this.
        const Place at = root["ChapterConfigs"][0]["Levels"][id];
        at.Expect(at.Data().IsObject() && IdAt(at["Id"]) == id, fmt::format("level {} must stand here", id));
    }

    // Declared outside the loop, so a story id must be unique over all chapters, not just within
    // its own.
    UniqueValues storyIds;
    for (const auto& [chapter, chapterAt] : Each(campaign.ChapterStories, root["ChapterStories"])) {
        ExpectAtLeast(1, chapterAt["MainStories"]);
        for (const auto& [story, at] : Each(chapter.MainStories, chapterAt["MainStories"]))
            storyIds.Add(story.Id, at["Id"]);
    }
});

} // namespace

} // namespace Gloamrun
