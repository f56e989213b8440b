#pragma once

#include "config/ConfigRecord.h"
#include "config/PictorialBookType.h"
#include "config/TriggerTime.h"
#include "engine/core/Callback.h"
#include "framework/core/QuorvexFrameworkComponent.h"
#include "levels/goals/RunTimeGoal.h"

namespace Gloamrun {

struct GoalResult;
struct GoalReward;
struct LevelDataConfig;
struct LevelVictory;

// An entry of a collection book that the player has met in this level.
struct PictorialBookPara {
    PictorialBookType Type{};
    int Id = 0;
    bool operator==(const PictorialBookPara&) const = default;
};

// Follows the goals of the level being played, decides it, and leads out of it.
class GoalComponent : public QuorvexFrameworkComponent {
public:
    static constexpr int FirstLevelId = 0;
    static constexpr int PrisonLevelId = 26;
    static constexpr int NoStage = -1;

    // In the order in which they started, and in which they were put away.
    RunTimeGoals CurrentGoalDataList;
    RunTimeGoals FinishGoalDataList;
    // "normal" or "challenge".
    std::string SceneType;
    // Null between levels.
    const Gloamrun::LevelDataConfig* LevelDataConfig = nullptr;
    // Seconds of battle time.
    float LevelTime = 0;
    float RemainStageTime = -1;
    // The medal that can still be won: 0 gold, 1 silver, 2 copper.
    int CurrentStage = NoStage;
    // By sub-goal id.
    OrderedMap<std::string, std::shared_ptr<GoalBindData>> GoalBindEntity;
    OrderedMap<std::string, std::vector<Entity>> GoalEntities;
    // What whoever started the level wants to hear.
    Callback<> OnLevelLoad;
    Callback<> OnLevelComplete;
    Callback<> OnLevelFailed;
    std::vector<PictorialBookPara> PictorialBookParas;
    // The currency drops that deployments have brought in this level.
    int AlreadyGet = 0;
    // Deployments by unit id.
    OrderedMap<int, int> SpawnCount;
    bool NeedShowExitVideo = false;
    OrderedMap<std::string, float> CustomGoalValues;

    void Launcher() override { ResetLevelGoal(); }

    // Setting a level up. Entities may be bound before or after the level is handed over.
    void ResetLevelGoal();
    void SetLevelDataConfig(const Gloamrun::LevelDataConfig& level, std::string sceneType);
    void AddToGoal(const std::string& subGoalId, Entity entity);
    void AddToPictorialBookParas(PictorialBookPara para);
    // A goal that names an unknown sub-goal is logged and not started.
    void AddGoal(const Goal& goal);
    // Starts the level's default goals; an unknown id is logged.
    void AddDefaultGoals();
    // Has the goal with that run-time id checked in the next frame.
    void SetDirty(int goalId);

    static bool CheckDestroy(Entity entity);
    static bool InvokeReward(const GoalReward& reward);

    // The course of one attempt. Its first outcome holds: once it is decided, these two calls do nothing.
    void BattleStart();
    void BattleSuccess();
    void BattleFailed(const std::string& reason);
    bool IsDecided() const { return m_IsDecided; }

    // The ways out, each under the loading cover. While one is under way, another call does nothing.
    void EndLevel(Callback<> callback = {});
    void EndLevelAndGoToMotherBase(Callback<> callback = {});
    void EndLevelAndGoToMap(Callback<> callback = {});
    void RestartLevel();
    void HandleExitVideoAd();

protected:
    void OnUpdate() override;

private:
    // Checking goals.
    void UpdateGoals(float deltaTime);
    bool CheckGoal(RunTimeGoal& goal);
    void RunResult(const RunTimeGoal& goal, const GoalResult& result);
    void PutAway(const std::shared_ptr<RunTimeGoal>& goal);
    void RateTimeStages();

    // Ending a level.
    bool Decide();
    RunTimeGoals AllGoals() const;
    void HandleCompletion(const LevelVictory& victory);
    void HandleFailure(const std::string& reason);
    void ReportOutcome(std::optional<int> wonStage) const;
    void BattleExit();
    void BattleFinish();

    int m_GoalIndex = 0;
    float m_SecondsToNextCheck = 1;
    bool m_IsDecided = false;
    bool m_IsLeaving = false;
    // Owns what must not outlast this attempt at the level.
    Tracked m_Attempt;
};

} // namespace Gloamrun
