/*
 * Draws the day's quests from the configured groups and passes game events on to those still open.
 * The first group supplies the quest for finishing the others, and up to five random groups from
 * the rest supply one quest each. A completed quest raises an event of its own, which is how the
 * quest for finishing the others advances.
 */
#include "player/progress/DailyQuest.h"

#include "config/ConfigComponent.h"
#include "config/phone/QuestDatabase.h"
#include "engine/core/Lists.h"
#include "framework/utility/Extension.h"
#include "game/Game.h"
#include "online/ServerComponent.h"
#include "player/PlayerEvents.h"
#include "player/UserData.h"
#include "player/progress/Quest.h"

namespace Gloamrun {

namespace {

using QuestConfigs = std::vector<std::shared_ptr<QuestConfigBase>>;

constexpr size_t GroupsPerDay = 5;
constexpr int EasiestDifficulty = 1;
constexpr int HardestPlainDifficulty = 3;
constexpr int MostHardQuests = 2;
// The chance in percent that finishing all quests is a grand prize, and what each other grand prize adds to it.
constexpr int AllQuestsPrizeChance = 15;
constexpr int PrizeChancePerPrize = 10;

// Small groups choose first, while they still have a choice.
std::vector<const QuestGroupConfig*> DrawGroups(std::span<const QuestGroupConfig> groups)
{
    std::vector<const QuestGroupConfig*> drawn;
    for (const QuestGroupConfig& group : groups)
        drawn.push_back(&group);
    Utility::Random::RealRandomList(drawn);
    // Cut before sorting: the other way round, the smallest groups would be picked every day. The
    // stable sort keeps the random order among groups of equal size.
    drawn.resize(std::min(drawn.size(), GroupsPerDay));
    std::ranges::stable_sort(drawn, {}, [](const QuestGroupConfig* group) { return group->QuestConfigs.size(); });
    return drawn;
}

// A day starts with an easy quest and has one or two hard ones.
QuestConfigs Candidates(const QuestConfigs& all, bool isFirst, int hardCount)
{
    if (isFirst) {
        // Takes the first quest of difficulty 1, not a random one; a group without any offers all
        // it has.
        const auto easy = std::ranges::find(all, EasiestDifficulty, &QuestConfigBase::Difficult);
        return easy != all.end() ? QuestConfigs{*easy} : all;
    }
    // With two hard quests drawn, only difficulties up to 3 remain, and a group that has none is
    // left out. With none drawn yet, a group that has hard quests must give one; with one drawn,
    // anything goes.
    if (hardCount >= MostHardQuests)
        return Filtered(all, [](const auto& quest) { return quest->Difficult <= HardestPlainDifficulty; });
    const QuestConfigs hard =
        Filtered(all, [](const auto& quest) { return quest->Difficult > HardestPlainDifficulty; });
    return hardCount == 0 && !hard.empty() ? hard : all;
}

// Null when there is no candidate.
std::shared_ptr<QuestBase> DrawQuest(const QuestGroupConfig& group, const QuestConfigs& candidates)
{
    if (candidates.empty())
        return nullptr;
    std::shared_ptr<QuestBase> quest = Extension::GetRandom(candidates)->Convert();
    quest->GroupGuid = group.Guid;
    return quest;
}

} // namespace

int DailyQuest::NotificationCount() const
{
    return static_cast<int>(std::ranges::count(Quests, QuestStatus::Complete, &QuestBase::Status));
}

void DailyQuest::RefreshQuest()
{
    if (!Game::Server->HasSynchronizeWebTime())
        return;
    const DateTime now = Game::Server->NetworkTime();
    // A stored time ahead of network time blocks the draw. An empty list is drawn again even on
    // the same day.
    if (LastTaskRefreshTime < now && (Extension::IsYesterday(now, LastTaskRefreshTime) || Quests.empty())) {
        Refresh();
        LastTaskRefreshTime = now;
        PlayerEvents::SaveWanted();
    }
}

void DailyQuest::Refresh()
{
    Quests.clear();
    const std::span<const QuestGroupConfig> groups = Game::Config->Get<QuestDatabase>()->Values;
    if (groups.empty())
        return;

    // Drawn first but inserted last: in the list any earlier, it would make `Quests.empty()` false
    // and cost the day its easy quest. Its difficulty doesn't count towards the hard ones.
    const std::shared_ptr<QuestBase> allQuests = DrawQuest(groups.front(), groups.front().QuestConfigs);
    int hardCount = 0;
    int prizeCount = 0;
    for (const QuestGroupConfig* group : DrawGroups(groups.subspan(1))) {
        if (const auto quest = DrawQuest(*group, Candidates(group->QuestConfigs, Quests.empty(), hardCount))) {
            quest->InitGrandPrize();
            prizeCount += quest->IsGrandPrize;
            hardCount += quest->Difficult > HardestPlainDifficulty;
            Quests.push_back(quest);
        }
    }
    if (allQuests) {
        allQuests->IsAllCompleteQuest = true;
        // Two grand prizes among the others give 15 + 10 * 2 = 35 percent, and five give 65.
        allQuests->IsGrandPrize = Utility::Random::Probability(AllQuestsPrizeChance + PrizeChancePerPrize * prizeCount);
        Quests.insert(Quests.begin(), allQuests);
    }
    // Comes last, so that the login reaches every quest just drawn.
    Event("Login");
}

void DailyQuest::Event(const std::string& key, std::optional<int> amount)
{
    for (const std::shared_ptr<QuestBase>& quest : Quests) {
        if (quest->Status != QuestStatus::NotComplete)
            continue;
        quest->Event(key, amount);
        if (quest->Status != QuestStatus::Complete)
            continue;
        AnalyzeData& counters = UserData::Instance().AnalyzeData;
        // The quest is already complete, so the nested call skips it and the recursion ends once
        // no open quest completes. If this finishes the quest for all the others, that one is
        // announced first and raises the event once more. Nothing called from this loop may add or
        // remove quests, as that would invalidate the iteration.
        Event("CompleteDailyQuest", 1);
        counters.EventKey("CompleteDailyQuest", 1);
        PlayerEvents::QuestCompleted(quest);
        counters.AddHonor(quest->Difficult);
    }
}

} // namespace Gloamrun
