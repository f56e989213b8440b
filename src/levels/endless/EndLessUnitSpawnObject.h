#pragma once

#include "levels/conversion/CustomBehavior.h"
#include "levels/conversion/UnitDeployController.h"

namespace Gloamrun {

// Sends the waves of an endless level: the next one comes a pause after the last has been beaten or has run out of
// time. It goes round its list, and round k sends k! times the authored numbers.
class EndLessUnitSpawnObject final : public Component {
public:
    std::vector<UnitCombinationWare> UnitCombinationWares;
    // Seconds: of the pause, before the first wave, and that a wave may last.
    float SpawnInterval = 0;
    float WaitForGameStartTime = 0;
    float CurrentWareLimitTIme = 0;
    // The waves still to come.
    int MaxWareCount = 0;
    OptionalHandle<Gloamrun::CustomBehavior> CustomBehavior;
    Gloamrun::UnitLogicType UnitLogicType{};
    // The challenge whose progress it records.
    int LevelID = 0;
    // Its waves and times are the ones that the HUD shows.
    bool CanControlLevel = false;
    FIELDS(UnitCombinationWares, SpawnInterval, WaitForGameStartTime, CurrentWareLimitTIme, MaxWareCount,
           CustomBehavior, UnitLogicType, LevelID, CanControlLevel)

    void ResetTime() { m_CurrentTime = SpawnInterval; }
    void ResetWaitGameStartTIme() { m_WaitGameStartTime = WaitForGameStartTime; }
    void ResetLimitTime();
    // Sends the next wave of the list, if it has any.
    void Invoke();

private:
    void OnCreated() override { ResetWaitGameStartTIme(); }
    void OnUpdate() override;
    void WaitForStart(float deltaTime);
    void RunClocks(float deltaTime);
    void CountWave();
    void ShowWaveNumber() const;

    float m_CurrentTime = 0;
    float m_WaitGameStartTime = 0;
    float m_LimitTime = 0;
    int m_NowWareCount = 0;
    size_t m_WareIndex = 0;
    int m_WareRank = 1;
    bool m_IsGameStart = false;
    bool m_LimitTimeIsZero = true;
};

} // namespace Gloamrun
