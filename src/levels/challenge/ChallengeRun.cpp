/*
 * Runs a challenge from the loading screen to the saved and uploaded record. Start hands three
 * callbacks to the level system, and these choose between the timed and the endless rules by the
 * shared s_Style. A timed level records its time on completion, an endless one its waves on
 * failure. Each style's set-up on load is undone by its own end function, whichever way the level
 * ends.
 */
#include "levels/challenge/ChallengeRun.h"

#include "battle/core/BattleWorld.h"
#include "battle/core/LevelSystem.h"
#include "battle/core/TimeSystem.h"
#include "game/Game.h"
#include "levels/goals/GoalComponent.h"
#include "online/LeaderBoards.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"
#include "ui/hud/CharacterSkillButton.h"
#include "ui/hud/HUDComponent.h"
#include "ui/hud/Loading.h"
#include "ui/hud/Main.h"

#include <cmath>

namespace Gloamrun::ChallengeRun {
namespace {

// Null when the player has no saved state for the level in focus; both callers then skip the
// record.
ChallengeLevelState* FocusedState()
{
    return UserData::Instance().UserWorld.TessikComics.ChallengeLevelDic.Find(s_NowFocusLevelId);
}

// A level without a leaderboard name keeps its record only in the save.
void Upload(const ChallengeLevelState& state)
{
    if (!state.LeaderBoardName.empty())
        LeaderBoards::UploadLeaderBoardData(state.LeaderBoardName, state.ChallengeProgress.Progress);
}

// An energy-changing skill would break the fixed budget of a timed challenge.
void CheckHasChangeEnergySkill(Main& hud)
{
    const EquipCharacterSkill& equipped = UserData::Instance().EquipCharacterSkill;
    if (UserData::CheckChangeEnergySkill(equipped.SkillA))
        hud.SkillA->SetInteractable(false);
    if (UserData::CheckChangeEnergySkill(equipped.SkillB))
        hud.SkillB->SetInteractable(false);
}

// The pause is taken in the name of ClockOwner::Challenge, and NormalChallengeLevelEnd resumes
// with the same owner. The two must keep matching.
void NormalChallengeLevelInit()
{
    TimeSystem::Pause(ClockOwner::Challenge);
    Main& hud = *Game::MainHUD();
    SetShown(hud.StartChallengeButton, true);
    UserData& player = UserData::Instance();
    player.SetCurrencyMaxValue(CurrencyType::Energy, NormalEnergyBudget);
    player.SetCurrencyValue(CurrencyType::Energy, NormalEnergyBudget);
    // Without this the energy would grow during the level and the budget would not be fixed.
    player.EnergyIncreasePerSecond = 0;
    CheckHasChangeEnergySkill(hud);
}

void EndLessChallengeLevelInit()
{
    Main& hud = *Game::MainHUD();
    hud.EndLessShowInformation->SetActive(true);
    hud.SetEndLessTextActive(true, false);
}

// Runs after a win and after a loss alike, so whatever NormalChallengeLevelInit changes for the
// battle has to be put right here.
void NormalChallengeLevelEnd()
{
    TimeSystem::Resume(ClockOwner::Challenge);
    Main& hud = *Game::MainHUD();
    hud.SetStoreBtnUseState(true);
    SetShown(hud.StartChallengeButton, false);
    UserData::Instance().Update();
    // Also gives back the skill buttons that CheckHasChangeEnergySkill turned off.
    hud.SetSkillInteractable(true);
}

void EndLessChallengeLevelEnd()
{
    Main& hud = *Game::MainHUD();
    hud.SetStoreBtnUseState(true);
    hud.EndLessShowInformation->SetActive(false);
}

} // namespace

void Start(const LevelDataConfig& level)
{
    PlayUISound(AudioEnum::UISound_TapPhone);
    // Holds the level by reference and runs only when the loading screen calls it, so the
    // configuration must live beyond Start. The comic page passes one that lies in the level
    // database.
    const auto start = [&level] {
        LevelSystem& levels = BattleWorld().System<LevelSystem>();
        levels.LeavePhoneAndStart();
        // Both end functions turn the store button on again.
        Game::MainHUD()->SetStoreBtnUseState(false);
        // Bound to Forever and not to the page, since the phone is left before the level starts.
        const LevelSystem::StartLevelEvent hooks{.OnLoadComplete = {Forever, LevelLoadComplete},
                                                 .OnLevelComplete = {Forever, LevelComplete},
                                                 .OnLevelFailed = {Forever, LevelFailed}};
        levels.StartLevel(level, hooks, "challenge");
    };
    Game::HUD->Loading->Show(Loading::LoadingStageType::Map, {Forever, start});
}

void LevelLoadComplete()
{
    if (s_Style == ChallengeLevelStyle::EndLess)
        EndLessChallengeLevelInit();
    else
        NormalChallengeLevelInit();
    TessikComics::OnChallengeStarted(s_Style);
}

void LevelComplete()
{
    // Completing an endless level only restores the HUD; its record is handled in LevelFailed.
    if (s_Style == ChallengeLevelStyle::EndLess) {
        EndLessChallengeLevelEnd();
        return;
    }
    NormalChallengeLevelEnd();
    // The check writes the new best into the state, so the upload after it sends the improved
    // value.
    if (ChallengeLevelState* state = FocusedState();
        state && CheckNeedUpdateNormalLeaderBoard(*state, Game::Goal->LevelTime))
        Upload(*state);
}

void LevelFailed()
{
    // A lost timed level has no time worth keeping, so it ends without touching the record.
    if (s_Style != ChallengeLevelStyle::EndLess) {
        NormalChallengeLevelEnd();
        return;
    }
    EndLessChallengeLevelEnd();
    if (ChallengeLevelState* state = FocusedState(); state && CheckNeedUpdateEndlessLeaderBoard(*state)) {
        if (LevelSystem::LevelAnalyzeEndLessData)
            LevelSystem::LevelAnalyzeEndLessData->IsBreakHighestRecord = true;
        Upload(*state);
    }
}

bool CheckNeedUpdateNormalLeaderBoard(ChallengeLevelState& state, float levelSeconds)
{
    // Widened to double before multiplying, so the product is not rounded to float first. 0.0625 s
    // is 62.5 ms and becomes 62, while 0.1875 s is 187.5 ms and becomes 188.
    const double milliseconds = static_cast<double>(levelSeconds) * 1000;
    const auto time = static_cast<int>(std::nearbyint(milliseconds)); // The default rounding is half to even.
    // Lower is better, and an equal time is no improvement.
    if (time >= state.ChallengeProgress.GetChallengeProgress())
        return false;
    state.ChallengeProgress.Progress = std::to_string(time);
    return true;
}

bool CheckNeedUpdateEndlessLeaderBoard(ChallengeLevelState& state)
{
    // Reads the waves and clears them in one step, ahead of the early return, so the next run
    // starts from 0 even without a record. With a best of 10, 12 waves are stored as "12", while
    // 10 waves change nothing.
    const int waves = std::exchange(state.CurrentProgress, 0);
    if (waves <= state.ChallengeProgress.GetChallengeProgress())
        return false;
    state.ChallengeProgress.Progress = std::to_string(waves);
    return true;
}

} // namespace Gloamrun::ChallengeRun
