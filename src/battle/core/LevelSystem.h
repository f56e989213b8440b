#pragma once

#include "engine/core/Callback.h"
#include "engine/entities/EntitySystem.h"
#include "engine/entities/ParallelQueue.h"
#include "game/Gloamrun.h"

#include <optional>

namespace Engine {
class Routine;
class SceneObject;
} // namespace Engine

namespace Gloamrun {

struct LevelDataConfig;
struct MultiStageGoal;

// Stands between the flow of the game and the battle: `BattleWorld().System<LevelSystem>()`. While a level runs it
// counts the living and the dead, clears bodies away and lets humans rise (LevelSystem.cpp). It also loads and unloads
// levels and the base (LevelFlow.cpp).
class LevelSystem final : public EntitySystem {
public:
    struct AnalyzeData {
        float TotalTime = 0; // Seconds of battle time.
        int SummonCount = 0;
        float EnergyCost = 0;
        int KillCount = 0;
        const MultiStageGoal* BestStage = nullptr;
        int BestStageIndex = 0;
    };

    struct AnalyzeEndLessData {
        int EndWave = 0;
        bool IsBreakHighestRecord = false;
    };

    struct StartLevelEvent {
        // The battle has been reset, and the goals are about to start.
        Callback<> OnBeforeStart;
        Callback<> OnLoadComplete;
        Callback<> OnLevelComplete;
        Callback<> OnLevelFailed;
    };

    explicit LevelSystem(World& world) : m_World(world) {}
    ~LevelSystem() override;

    // `sceneType` names the kind of play, such as "normal". The level's record must outlive the level.
    void StartLevel(const LevelDataConfig& level, StartLevelEvent startLevelEvent, std::string sceneType);
    // Also leaves the base. The entities go when the next frame begins.
    void EndLevel(Callback<> complete);

    void EnterMotherBase(Callback<> completeCallBack);
    // To the level map.
    void LeaveMotherBase();
    // Clears the way for a challenge level.
    void LeavePhoneAndStart();

    // The part of a level's start that needs no screens. The grids must be set.
    void ResetBattle(const LevelDataConfig& level);

    // Both do nothing before the first level.
    static void AddSummonCount(int count);
    static void AddEnergyCost(float cost);

    // The root of the level's or the base's scene.
    Handle<SceneObject> CurrentMap;

    // All these outlast their level, for the result dialogs.
    static inline int StartHumanCount = 0;
    static inline int HumanCount = 0;
    static inline int ZombieCount = 0;
    // The enemies killed, and those alive.
    static inline int DeadCount = 0;
    static inline int EnemyCount = 0;
    // Empty before the first level.
    static std::optional<AnalyzeData> LevelAnalyzeData;
    static std::optional<AnalyzeEndLessData> LevelAnalyzeEndLessData;

private:
    void Update(World& world) override;
    void ReleaseMemory() override { m_HumanConvertToZombieNativeQueue.ReleaseMemory(); }
    void RaiseZombies();
    void RemoveBodies(bool isStarted);
    void Record(int kills);

    Routine LoadLevel(const LevelDataConfig* level, StartLevelEvent startLevelEvent);
    Routine LoadMotherBase(Callback<> completeCallBack);
    Routine WaitForTurnToLoad();
    void ClearBattle();

    World& m_World;
    ParallelQueue<Vec3> m_HumanConvertToZombieNativeQueue;
    bool m_IsClearing = false;
};

} // namespace Gloamrun
