/*
 * Works out what a win pays, grants it to the player at once and keeps a list for the result
 * dialog. The award methods all go through Pay, so what is granted and what is listed stay the
 * same. They read the player's earlier progress to avoid paying twice, so they must run before the
 * win itself is recorded.
 */
#include "levels/goals/LevelVictory.h"

#include "config/ConfigComponent.h"
#include "config/NumericalSetup.h"
#include "config/levels/LevelDataConfig.h"
#include "config/units/UnitDatabase.h"
#include "game/Game.h"
#include "player/UserData.h"

namespace Gloamrun {

namespace {

constexpr int MostExpForDeployments = 10;

} // namespace

void LevelVictory::Pay(const GoalReward& reward)
{
    reward.Grant();
    CurrentGoalRewards.push_back(reward);
}

void LevelVictory::AwardMedals()
{
    AnalyzeData.BestStageIndex = CompleteLevelDetail::NoStage;
    const auto stages = LevelDataConfig->Stages();
    // Runs from the slowest medal to gold, so the last match is the best one. With limits of 60,
    // 90 and 120 seconds and a time of 75, copper and silver pay and the best index ends at 1. A
    // time equal to the limit misses the medal.
    for (int index = static_cast<int>(stages.size()) - 1; index >= 0; --index) {
        if (!stages[index] || stages[index]->Time <= AnalyzeData.TotalTime)
            continue;
        AnalyzeData.BestStage = stages[index];
        AnalyzeData.BestStageIndex = index;
        for (const GoalReward& reward : stages[index]->GoalRewards)
            Pay(reward);
    }
    if (AnalyzeData.BestStageIndex == CompleteLevelDetail::GoldStage)
        UserData::Instance().AnalyzeData.EventKey("LevelGoldComplete", 1);
}

void LevelVictory::AwardFirstWin()
{
    if (UserData::Instance().GetCompleteLevelDetail(LevelDataConfig->Id))
        return;
    for (const GoalReward& reward : LevelDataConfig->GoalRewards)
        Pay(reward);
}

void LevelVictory::AwardCompletedGoals()
{
    UserData& player = UserData::Instance();
    for (const auto& goal : RunTimeGoals) {
        if (goal->GoalStatus != GoalStatus::Complete || player.HasCompleteGoal(goal->Goal->Id))
            continue;
        for (const GoalResult& result : goal->Goal->SuccessfulResult) {
            if (const auto* reward = std::get_if<GoalReward>(&result.Para))
                Pay(*reward);
        }
        // Recorded inside the loop, so a second goal with the same id in this list pays nothing.
        player.CompleteGoal(goal->Goal->Id);
    }
}

void LevelVictory::AwardExperience(const OrderedMap<int, int>& deploymentsByKind)
{
    UserData& player = UserData::Instance();
    OrderedMap<int, int> expByKind;
    for (const auto& [unitId, deployments] : deploymentsByKind)
        expByKind[unitId] = std::clamp(deployments, 0, MostExpForDeployments);
    // Team members get this bonus even if they were never deployed, as the lookup creates a
    // missing entry at 0. It is added after the clamp, so the limit of 10 applies to deployments
    // alone.
    for (const int unitId : player.GetSelectTeam().UnitIds)
        expByKind[unitId] += NumericalSetup::CompleteLevelExpReward;

    for (const auto& [unitId, exp] : expByKind) {
        ZombieDetailData* kind = player.GetZombieDetailData(unitId);
        if (!kind || !Game::Config->Get<UnitDatabase>()->FindUnit(unitId) || kind->CurrentExp >= kind->NeededExp())
            continue;
        // Pays no more than the kind can still take: at 95 of 100, an exp of 12 pays 5. The check
        // below then finds the kind full, because granting has raised the same record.
        Pay(GoalReward::GetGoalReward(unitId, std::min(exp, kind->NeededExp() - kind->CurrentExp)));
        if (kind->CurrentExp == kind->NeededExp())
            ExpFullZombieList.push_back(unitId);
    }
}

std::vector<GoalReward> LevelVictory::Summary() const
{
    std::vector<GoalReward> summary;
    for (const GoalReward& reward : CurrentGoalRewards) {
        const CurrencyReward* amount = reward.AsCurrency();
        if (reward.Type == GoalRewardType::Currency && (!amount || amount->Type == CurrencyType::Energy))
            continue;
        // For a reward that is not a currency, amount is null and nothing matches, so it keeps an
        // entry of its own. Blood 10, experience, Blood 5 becomes Blood 15, experience.
        const auto same = std::ranges::find_if(summary, [amount](const GoalReward& listed) {
            return amount && listed.AsCurrency() && listed.AsCurrency()->Type == amount->Type;
        });
        if (same != summary.end())
            std::get<CurrencyReward>(same->Para).Count += amount->Count;
        else
            summary.push_back(reward);
    }
    return summary;
}

} // namespace Gloamrun
