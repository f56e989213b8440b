/*
 * Runs the wave cycle of an endless level on two clocks. After the wait for the start, a limit
 * clock runs while a wave is fought, then a pause clock runs until the next wave is sent and both
 * are reset. Each wave sent is also recorded in the level statistics and the player's challenge
 * progress. Everything stands still once the goals have decided the level.
 */
#include "levels/endless/EndLessUnitSpawnObject.h"

#include "battle/core/LevelSystem.h"
#include "battle/core/TimeSystem.h"
#include "engine/scene/Binding.h"
#include "engine/widgets/Label.h"
#include "framework/localization/Localize.h"
#include "game/Game.h"
#include "levels/conversion/DeployUnitArea.h"
#include "levels/goals/GoalComponent.h"
#include "player/UserData.h"
#include "ui/hud/Main.h"

namespace Gloamrun {

REGISTER_TYPES(EndLessUnitSpawnObject);

namespace {

constexpr const char* WaveText = "[EndLessUnitSpawnObject.d951028698cc214501b2cb8af84af942]";
constexpr const char* StartsInText = "[EndLessUnitSpawnObject.ec6d7a8f94e6bf2dc15ed10eb1546f0e]";
constexpr const char* TimeLeftText = "[EndLessUnitSpawnObject.9846cdc4f135c4e42c3f7335bdcca3fa]";
constexpr const char* NextWaveText = "[EndLessUnitSpawnObject.1709fab2f46aadd18d662fe260f3ef43]";

// Halves round to the even number.
void Show(Handle<Label> Main::*label, const char* key, float number)
{
    // Does nothing while there is no HUD or it lacks this label.
    if (const Main* hud = Game::MainHUD(); hud && hud->*label)
        (hud->*label)->SetText(Localize(key) + std::to_string(std::lrint(number)));
}

void ShowClock(bool isWaveRunning)
{
    if (Main* hud = Game::MainHUD())
        hud->SetEndLessTextActive(isWaveRunning, !isWaveRunning);
}

} // namespace

void EndLessUnitSpawnObject::OnUpdate()
{
    if (Game::Goal->IsDecided())
        return;
    if (!m_IsGameStart) {
        WaitForStart(TimeSystem::DeltaTime());
        return;
    }
    // With a behavior assigned but no entity behind it, both clocks stand still.
    if (CustomBehavior && !CustomBehavior->Entity)
        return;

    RunClocks(TimeSystem::DeltaTime());
    // The pause clock starts at 0 and the limit clock as run out, so the first wave leaves on the
    // first update after the wait.
    if (m_CurrentTime > 0)
        return;
    // Once the waves are used up nothing more is sent, but the clocks go on being reset.
    if (MaxWareCount > 0 && !UnitCombinationWares.empty()) {
        Invoke();
        CountWave();
    }
    ResetTime();
    ResetLimitTime();
}

void EndLessUnitSpawnObject::WaitForStart(float deltaTime)
{
    m_WaitGameStartTime -= deltaTime;
    ShowWaveNumber();
    if (CanControlLevel)
        Show(&Main::NowWareLimitText, StartsInText, m_WaitGameStartTime);
    m_IsGameStart = m_WaitGameStartTime < 0;
}

void EndLessUnitSpawnObject::RunClocks(float deltaTime)
{
    // The limit ends early when no enemy is left. With a limit of 30 and a pause of 5 seconds, a
    // wave beaten after 12 brings the next at about 17, an unbeaten one at about 35. A new wave
    // must be in EnemyCount by the next update, or it counts as beaten.
    if (!m_LimitTimeIsZero) {
        m_LimitTime -= deltaTime;
        m_LimitTimeIsZero = m_LimitTime <= 0 || LevelSystem::EnemyCount <= 0;
        if (m_LimitTimeIsZero)
            ShowClock(false);
    }
    // Not an else: the frame that ends the limit already counts towards the pause.
    if (m_LimitTimeIsZero)
        m_CurrentTime -= deltaTime;

    if (CanControlLevel) {
        Show(&Main::NowWareLimitText, TimeLeftText, m_LimitTime);
        Show(&Main::NextWareTimeText, NextWaveText, m_CurrentTime);
    }
}

void EndLessUnitSpawnObject::ResetLimitTime()
{
    m_LimitTimeIsZero = false;
    m_LimitTime = CurrentWareLimitTIme;
    ShowClock(true);
}

void EndLessUnitSpawnObject::Invoke()
{
    if (UnitCombinationWares.empty())
        return;
    // With three entries, the fourth call returns to the first one and starts round 2.
    if (m_WareIndex >= UnitCombinationWares.size()) {
        m_WareIndex = 0;
        ++m_WareRank;
    }
    UnitDeployController& wave = UnitCombinationWares[m_WareIndex++].UnitDeploy;
    // Multiplies the stored numbers in place, so the rounds build on each other: a group of 2
    // sends 2, then 4, then 12.
    for (UnitDeployConfig& group : wave.UnitDeployConfigs)
        group.Number *= m_WareRank;
    DeployUnitArea::Execute(Object().Position(), DeployUnitArea::WaveSize, wave, CustomBehavior.Get(), UnitLogicType);
}

// Counts waves sent, not waves beaten, and goes on across rounds. EndWave is the figure that the
// result dialog counts up to.
void EndLessUnitSpawnObject::CountWave()
{
    --MaxWareCount;
    ++m_NowWareCount;
    if (LevelSystem::LevelAnalyzeEndLessData)
        LevelSystem::LevelAnalyzeEndLessData->EndWave = m_NowWareCount;
    if (ChallengeLevelState* challenge = UserData::Instance().UserWorld.TessikComics.ChallengeLevelDic.Find(LevelID))
        challenge->CurrentProgress = m_NowWareCount;
    ShowWaveNumber();
}

void EndLessUnitSpawnObject::ShowWaveNumber() const
{
    if (CanControlLevel)
        Show(&Main::NowWareText, WaveText, static_cast<float>(m_NowWareCount));
}

} // namespace Gloamrun
