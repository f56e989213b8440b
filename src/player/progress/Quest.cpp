/*
 * Turns events into quest progress and a finished quest into its rewards. An event that meets a
 * quest's condition sets it to Complete, and Claim then moves it on and draws one of the reward
 * sets that the configuration lists for it. A quest is tied to its configuration by its two guids
 * alone, so the title and rewards are looked up again at every claim.
 */
#include "player/progress/Quest.h"

#include "config/ConfigComponent.h"
#include "config/phone/QuestDatabase.h"
#include "framework/core/Log.h"
#include "framework/localization/Localize.h"
#include "framework/utility/Extension.h"
#include "game/Game.h"

namespace Gloamrun {

namespace {

constexpr float GrandPrizeRatio = 1.5f;
constexpr int GrandPrizeInspiration = 1;
constexpr int AllQuestsGrandPrizeInspiration = 3;

// Guids that the database does not know are left out, so no pointer here is null, but the list may
// be empty.
std::vector<const QuestRewardConfig*> RewardSetsOf(const QuestConfigBase& quest)
{
    std::vector<const QuestRewardConfig*> sets;
    for (const std::string& guid : quest.RewardList) {
        if (const QuestRewardConfig* set = Game::Config->Get<QuestDatabase>()->FindQuestRewardConfig(guid))
            sets.push_back(set);
    }
    return sets;
}

} // namespace

const QuestConfigBase* QuestBase::FindConfig() const
{
    return Game::Config->Get<QuestDatabase>()->FindQuestConfigBase(GroupGuid, Guid);
}

// Difficulty 3, for example, gives 4 * 5 * 0.5 + 2 = 12 percent. Zero is a case of its own because
// the formula would still give it 3.
void QuestBase::InitGrandPrize()
{
    // From 5 % at difficulty 1 to 23 % at 5.
    const float percent = Difficult == 0 ? 0 : static_cast<float>((Difficult + 1) * (Difficult + 2)) * 0.5f + 2;
    IsGrandPrize = Utility::Random::Probability(static_cast<double>(percent / 100));
}

std::vector<GoalReward> QuestBase::Claim()
{
    const QuestConfigBase* config = FindConfig();
    if (Status != QuestStatus::Complete || !config)
        return {};
    // Set before the draw, so a second call fails the check above and pays nothing.
    Status = QuestStatus::Claim;
    const std::vector<const QuestRewardConfig*> sets = RewardSetsOf(*config);
    if (sets.empty()) {
        Log::Error(Localize(config->Title) + "没有奖励");
        return {};
    }
    QuestRewards = Extension::GetRandom(sets)->GoalRewards;
    if (IsGrandPrize) {
        for (GoalReward& reward : QuestRewards)
            reward.Ratio(GrandPrizeRatio);
        // Added after the scaling, so the inspiration itself is not multiplied.
        const int inspiration = IsAllCompleteQuest ? AllQuestsGrandPrizeInspiration : GrandPrizeInspiration;
        QuestRewards.push_back(GoalReward::GetGoalReward(CurrencyType::Inspiration, inspiration));
    }
    return QuestRewards;
}

void CountQuest::Event(const std::string& key, std::optional<int> amount)
{
    if (!amount || key != CountQuestType)
        return;
    // Summed in 64 bits and then clamped, so a huge amount stops at the limit of int instead of
    // overflowing.
    Count = static_cast<int>(std::clamp<int64_t>(int64_t{Count} + *amount, INT32_MIN, INT32_MAX));
    if (Count >= RequireCount)
        Status = QuestStatus::Complete;
}

std::string CountQuest::GetProgressDesc() const
{
    return Format("{0}/{1}", Count, RequireCount);
}

void KeyQuest::Event(const std::string& key, std::optional<int> amount)
{
    // An event with an amount is left to CountQuest, even if its key matches.
    if (!amount && key == Key)
        Status = QuestStatus::Complete;
}

std::string KeyQuest::GetProgressDesc() const
{
    return Status == QuestStatus::NotComplete ? "0/1" : "1/1";
}

} // namespace Gloamrun
