#pragma once

#include "battle/core/Value.h"
#include "engine/entities/Entity.h"
#include "engine/scene/Component.h"
#include "game/Gloamrun.h"

#include <memory>

namespace Gloamrun {

struct Goal;
struct SubGoal;

enum class GoalStatus { Waiting, Executing, Complete, Failed };

// An entity that a sub-goal follows.
struct EntityGoal {
    Engine::Entity Entity;
    // It was dead or gone when last looked at.
    bool IsDestroy = false;
};

// The state of one sub-goal in the level being played.
struct GoalBindData {
    // The position of its goal in the level times 100, plus its own in the goal.
    int RunTimeSubId = 0;
    const Gloamrun::SubGoal* SubGoal = nullptr;
    std::vector<EntityGoal> EntityGoals;
    // The level's kills at its goal's first check.
    int InitialKillCount = 0;
    // Counts down for a `Time` sub-goal, and on below zero.
    Value RemainTime;
    Gloamrun::GoalStatus GoalStatus{};
    // The HUD's row for it, which is destroyed when its goal is put away, and whether that row is struck through.
    Handle<Component> GoalHUD;
    bool ShowCompleteLine = false;

    // Whether what the sub-goal asks holds now.
    bool CheckGoalStatus();
    // From 0 to 1, over its entities that have health; 0 without any.
    float MeanHealth() const;
};

// A goal that has been started.
struct RunTimeGoal {
    using Records = std::vector<std::shared_ptr<GoalBindData>>;

    // Goals are numbered in the order in which they start.
    int RunTimeId = 0;
    // It is decided.
    bool IsFinish = false;
    // It is to be checked in the next frame.
    bool IsDirty = true;
    const Gloamrun::Goal* Goal = nullptr;
    // Its first `Time` sub-goal, if it has one.
    std::shared_ptr<GoalBindData> TimeGoalData;
    Gloamrun::GoalStatus GoalStatus{};
    Records SubGoalBindDataList;
    Records SuccessCondition;
    Records FailedCondition;
};

using RunTimeGoals = std::vector<std::shared_ptr<RunTimeGoal>>;

} // namespace Gloamrun
