#pragma once

#include "config/levels/Goal.h"

namespace Gloamrun {

NAMED_ENUM(LevelType, Main, TimeLimit, Special, Challenge, Story, Boss, EndLess);
// What a time-limited level is about, which decides its icon on the map.
NAMED_ENUM(LimitLevelType, Money, BiologicalMaterial, BuildingMaterial, LighthouseOrganizationPower);
NAMED_ENUM(AreaType, Village, City);
NAMED_ENUM(AreaSize, Tiny, Small, Middle, Big, Oversized);

// A reward that the briefing announces.
struct RewardPreview {
    Gloamrun::GoalReward GoalReward;
    bool OnlyOnce = false;
    FIELDS(GoalReward, OnlyOnce)
};

// An enemy that the briefing presents.
struct EnemyInfoConfig {
    int UnitId = 0;
    // -1 for none.
    int WeaponId = 0;
    bool IsDangerous = false;
    FIELDS(UnitId, WeaponId, IsDangerous)
};

// All of a level but its map: its sign, briefing, goals, rewards and story.
struct LevelDataConfig {
    int Id = 0;
    // Its number in the campaign.
    int Order = 0;
    Asset<Sprite> Thumbnail;
    std::string Name;
    Gloamrun::LevelType LevelType{};
    // Added to the factor on the humans' health, attack and speed.
    int LevelDifficulty = 0;
    Gloamrun::LimitLevelType LimitLevelType{};
    // A time-limited level stays from x up to, but not including, y days.
    Int2 ExistDayNum{};
    Gloamrun::AreaType AreaType{};
    Gloamrun::AreaSize AreaSize{};
    // Of its sign on the level map.
    Vec3 Position{};
    float DefaultAlertValue = 0;
    std::vector<Gloamrun::RewardPreview> RewardPreview;
    std::string Desc;
    std::string Tip;
    std::string MainGoalDesc;
    std::string BranchGoalDesc;
    std::string FailedGoalDesc;
    std::string PictorialBookDesc;
    // The address of its map.
    std::string Scene;
    // The level whose sign this one's replaces, or -1.
    int ReplaceSceneId = -1;
    bool AddToPictorialBook = false;
    std::vector<EnemyInfoConfig> EnemyInfoConfigs;
    // The last stage is also the time limit. Data must write a stage that the level lacks as null.
    std::optional<MultiStageGoal> GoldStage = MultiStageGoal{};
    std::optional<MultiStageGoal> SliverStage = MultiStageGoal{};
    std::optional<MultiStageGoal> CopperStage = MultiStageGoal{};
    std::vector<Goal> Goals;
    // The ids of the goals that run from the start.
    std::vector<std::string> DefaultGoal;
    // For the first win.
    std::vector<GoalReward> GoalRewards;
    // The levels that a win unlocks, and those to which the level map then draws a path.
    std::vector<int> UnlockLevel;
    std::vector<int> NextLineLevel;
    bool UseAutoScaleScreenInEnter = true;
    float EnterCameraSize = 14;
    EventList OnEnterMapEvents;
    EventList OnSelectLevelEvents;
    EventList OnEnterEvents;
    EventList OnExitEvents;
    EventList OnLevelCompleteEvents;
    EventList OnLevelFailEvents;
    EventList OnLevelCompleteExitEvents;
    EventList OnLevelFailExitEvents;
    EventList OnLevelFirstCompleteEvents;
    FIELDS(Id, Order, Thumbnail, Name, LevelType, LevelDifficulty, LimitLevelType, ExistDayNum, AreaType, AreaSize,
           Position, DefaultAlertValue, RewardPreview, Desc, Tip, MainGoalDesc, BranchGoalDesc, FailedGoalDesc,
           PictorialBookDesc, Scene, ReplaceSceneId, AddToPictorialBook, EnemyInfoConfigs, GoldStage, SliverStage,
           CopperStage, Goals, DefaultGoal, GoalRewards, UnlockLevel, NextLineLevel, UseAutoScaleScreenInEnter,
           EnterCameraSize, OnEnterMapEvents, OnSelectLevelEvents, OnEnterEvents, OnExitEvents, OnLevelCompleteEvents,
           OnLevelFailEvents, OnLevelCompleteExitEvents, OnLevelFailExitEvents, OnLevelFirstCompleteEvents)

    // Gold, silver and copper; null for one that the level lacks.
    std::array<const MultiStageGoal*, 3> Stages() const
    {
        const auto orNull = [](const std::optional<MultiStageGoal>& stage) { return stage ? &*stage : nullptr; };
        return {orNull(GoldStage), orNull(SliverStage), orNull(CopperStage)};
    }
};

} // namespace Gloamrun
