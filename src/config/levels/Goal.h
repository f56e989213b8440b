#pragma once

#include "config/ConfigRecord.h"
#include "config/GoalReward.h"
#include "config/levels/Condition.h"
#include "config/levels/HandleComponent.h"
#include "story/SceneObjectPath.h"

namespace Gloamrun {

class DeployAreaSlice;

NAMED_ENUM(GoalType, KillAll, KillTarget, Time, Collect, Protect, UnitInBuilding, KillQuantityTarget, AreaGoal, Hp,
           Complete, LightHousePower, GoalValue, Comment);

// How keenly and how closely the humans guard a protected entity.
struct ProtectGoalPara {
    float Weight = 0.2f;
    float Distance = 1;
    FIELDS(Weight, Distance)
};

// One test of a goal. Its name is its line on the HUD.
struct SubGoal {
    std::string Id;
    std::string Name;
    Gloamrun::GoalType GoalType{};
    // The number is seconds or kills.
    std::variant<std::monostate, int, ProtectGoalPara, bool, Condition, KeyCondition> Para;
    FIELDS(Id, Name, GoalType)

    void ResetPara();
};

NAMED_ENUM(GoalResultType, LevelSuccess, LevelFail, NextGoal, Reward, TriggerEvent, HandleComponent, StopGoal,
           ControlGoalValue, UnlockArea);

// One thing that happens when a goal succeeds or fails.
struct GoalResult {
    using AreaPath = SceneObjectComponentPath<DeployAreaSlice>;

    GoalResultType ResultType{};
    // The text is the id of a goal.
    std::variant<std::monostate, std::string, GoalReward, EventList, HandleComponent, ControlGoalValue, AreaPath> Para;
    FIELDS(ResultType)

    void ResetPara();
};

NAMED_ENUM(LevelGoalType, Main, Branch);

struct Goal {
    // Unique over all levels, since the player's completed goals are one set.
    std::string Id;
    std::string Name;
    Gloamrun::LevelGoalType LevelGoalType{};
    bool NeedHide = false;
    bool HideIndicator = false;
    std::vector<SubGoal> SubGoals;
    // Ids of sub-goals of any goal of the level. Success takes all of its list, failure any of its own.
    std::vector<std::string> SuccessCondition;
    std::vector<std::string> FailedCondition;
    std::vector<GoalResult> SuccessfulResult;
    std::vector<GoalResult> FailedResult;
    FIELDS(Id, Name, LevelGoalType, NeedHide, HideIndicator, SubGoals, SuccessCondition, FailedCondition,
           SuccessfulResult, FailedResult)
};

// A medal, earned by winning in less than `Time` seconds.
struct MultiStageGoal {
    float Time = 0;
    std::vector<GoalReward> GoalRewards;
    FIELDS(Time, GoalRewards)

    std::string GetStageTimeStr() const;
};

} // namespace Gloamrun

namespace Engine {
DECLARE_CODEC(Gloamrun::SubGoal);
DECLARE_CODEC(Gloamrun::GoalResult);
} // namespace Engine
