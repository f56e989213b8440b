/*
 * Decides whether what a sub-goal asks holds at this moment, from the battle world, the level's
 * counters and the player's data. CheckGoalStatus picks the test by goal type and passes the tests
 * on bound entities to the helpers or to MeanHealth. It writes no GoalStatus; the one thing it
 * changes is the IsDestroy flag of the entities.
 */
#include "levels/goals/RunTimeGoal.h"

#include "battle/core/BattleWorld.h"
#include "battle/core/LevelSystem.h"
#include "battle/core/QuadrantSystem.h"
#include "config/levels/Goal.h"
#include "game/Game.h"
#include "levels/goals/GoalComponent.h"
#include "levels/goals/GoalComponents.h"
#include "player/UserData.h"

namespace Gloamrun {

namespace {

bool AreAllGone(std::vector<EntityGoal>& targets)
{
    // Marks every target before the test below, which stops at the first one still standing. A
    // flag once set stays set and skips the lookup.
    for (EntityGoal& target : targets)
        target.IsDestroy = target.IsDestroy || GoalComponent::CheckDestroy(target.Entity);
    return std::ranges::all_of(targets, &EntityGoal::IsDestroy);
}

bool HoldsEnemies(const EntityGoal& building)
{
    return !QuadrantSystem::EnemyInBuilding(building.Entity).empty();
}

bool HasRequiredCount(const EntityGoal& bound)
{
    const GoalArea* area = BattleWorld().Find<GoalArea>(bound.Entity);
    return area && Condition{area->Expression, static_cast<float>(area->RequireCount)}.IsTrue(
                       static_cast<float>(area->CurrentCount));
}

} // namespace

bool GoalBindData::CheckGoalStatus()
{
    // std::get_if gives null when the parameter holds another type. The cases that need a
    // parameter test its pointer first, so a mismatched sub-goal doesn't hold.
    const auto* count = std::get_if<int>(&SubGoal->Para);
    const auto* isOccupied = std::get_if<bool>(&SubGoal->Para);
    const auto* condition = std::get_if<Condition>(&SubGoal->Para);
    const auto* keyed = std::get_if<KeyCondition>(&SubGoal->Para);
    switch (SubGoal->GoalType) {
    case GoalType::KillAll:
        return LevelSystem::EnemyCount < 1;
    case GoalType::KillTarget:
    case GoalType::Collect:
    case GoalType::Protect:
        // True at once when no entities are bound. Protect shares the test, so it holds when what
        // was to be protected is gone.
        return AreAllGone(EntityGoals);
    case GoalType::Time:
        return RemainTime.CurrentValue < 0;
    case GoalType::UnitInBuilding:
        return isOccupied && std::ranges::any_of(EntityGoals, HoldsEnemies) == *isOccupied;
    case GoalType::KillQuantityTarget:
        // Kills made before the first check don't count: with 12 by then and 10 asked for, this
        // holds from 22 on.
        return count && LevelSystem::LevelAnalyzeData.value().KillCount - InitialKillCount >= *count;
    case GoalType::AreaGoal:
        return std::ranges::all_of(EntityGoals, HasRequiredCount);
    case GoalType::Hp:
        return condition && condition->IsTrue(MeanHealth());
    case GoalType::Complete:
        return true;
    case GoalType::LightHousePower:
        return condition && condition->IsTrue(UserData::Instance().UserWorld.LighthouseOrganization.Power.CurrentValue);
    case GoalType::GoalValue:
        return keyed && keyed->Condition.IsTrue(Game::Goal->CustomGoalValues.GetOr(keyed->Key));
    case GoalType::Comment:
        return false;
    }
    throw std::out_of_range("GoalType");
}

float GoalBindData::MeanHealth() const
{
    float sum = 0;
    int counted = 0;
    for (const EntityGoal& bound : EntityGoals) {
        if (const HPData* health = BattleWorld().Find<HPData>(bound.Entity)) {
            const float ratio = health->Hp.CurrentValue / health->Hp.OriginalValue;
            // Health 0 of 0 divides to NaN, which would spoil the whole sum, so it counts as full:
            // 50 of 100 and 0 of 0 average 0.75.
            sum += std::isnan(ratio) ? 1 : Clamp01(ratio);
            ++counted;
        }
    }
    return counted > 0 ? sum / static_cast<float>(counted) : 0;
}

} // namespace Gloamrun
