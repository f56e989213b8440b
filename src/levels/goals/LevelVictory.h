#pragma once

#include "battle/core/LevelSystem.h"
#include "config/GoalReward.h"
#include "levels/goals/RunTimeGoal.h"

namespace Gloamrun {

// What a win has brought.
struct LevelVictory {
    const Gloamrun::LevelDataConfig* LevelDataConfig = nullptr;
    LevelSystem::AnalyzeData AnalyzeData;
    Gloamrun::RunTimeGoals RunTimeGoals;
    // All that was paid: for medals, for the first win, for goals, and the zombies' experience.
    std::vector<GoalReward> CurrentGoalRewards;
    // The kinds whose experience it has filled.
    std::vector<int> ExpFullZombieList;

    // Each pays into the player's data and lists what it paid.
    // Medals add up, so gold also pays for silver and copper.
    void AwardMedals();
    void AwardFirstWin();
    // Each goal pays once in a player's life.
    void AwardCompletedGoals();
    void AwardExperience(const OrderedMap<int, int>& deploymentsByKind);

    // The rewards as the player is shown them: one entry for each currency, and none for Energy.
    std::vector<GoalReward> Summary() const;

private:
    void Pay(const GoalReward& reward);
};

} // namespace Gloamrun
