// Opening a level, deciding it, and the ways out of it.

#include "battle/core/BattleWorld.h"
#include "battle/core/EntityPool.h"
#include "battle/core/UpdateEntityDataSystem.h"
#include "battle/core/UserDataModifySystem.h"
#include "config/ConfigComponent.h"
#include "config/levels/ChapterDatabase.h"
#include "engine/core/Lists.h"
#include "framework/audio/AudioComponent.h"
#include "framework/core/Log.h"
#include "framework/localization/Localize.h"
#include "framework/utility/Random.h"
#include "game/CenterControlComponent.h"
#include "game/Game.h"
#include "game/SceneComponent.h"
#include "levels/dialogs/LevelResultDialogs.h"
#include "levels/goals/GoalComponent.h"
#include "online/AdsComponent.h"
#include "online/AnalyticsEvents.h"
#include "player/PlayerEvents.h"
#include "player/UserData.h"
#include "story/LevelEvents.h"
#include "ui/core/Windows.h"
#include "ui/hud/HUDComponent.h"
#include "ui/hud/Loading.h"
#include "ui/hud/Main.h"

namespace Gloamrun {

namespace {

constexpr int PercentChanceOfBookEntry = 35;
constexpr float LighthousePowerPerWin = 10;
constexpr float LighthousePowerPerLimitedWin = 5;
constexpr float MusicFadeSeconds = 0.5f;
constexpr int StarsForGold = 3;

LevelSystem& Levels()
{
    return BattleWorld().System<LevelSystem>();
}

LevelSystem::AnalyzeData Statistics()
{
    // The result is a copy, or a default record when no statistics exist, so a change counts only
    // once it is written back, as BattleSuccess does.
    return LevelSystem::LevelAnalyzeData.value_or(LevelSystem::AnalyzeData{});
}

// One win finds one entry at most.
void TryToFindBookEntry(const std::vector<PictorialBookPara>& met)
{
    Achievement& books = UserData::Instance().UserWorld.Achievement;
    for (const auto& [type, id] : met) {
        Log::Info("添加图鉴{0} {1}", EnumName(type), id);
        // Each entry not yet in the book gets its own 35 percent roll, in list order, and the
        // first one completed ends the search. With two open entries the second is reached only
        // when the first fails, which leaves it 0.65 * 0.35, about 23 percent. If completing
        // returns false, the search goes on.
        if (books.HasCompletePictorialBook(type, id) || !Utility::Random::Probability(PercentChanceOfBookEntry))
            continue;
        Log::Info("完成图鉴{0} {1}", EnumName(type), id);
        if (books.CompletePictorialBook(type, id))
            return;
    }
}

// A time-limited win leaves the date alone and adds 5 to an active lighthouse's power; any other
// win adds a day and 10. The date moves first, so the black market is handled on the new date.
void LetWorldMoveOn(const LevelDataConfig& wonLevel)
{
    UserData& player = UserData::Instance();
    UserWorld& world = player.UserWorld;
    const bool isLimited = wonLevel.LevelType == LevelType::TimeLimit;
    if (!isLimited)
        world.ModifyDateTime(TimeSpan::FromDays(1));
    if (player.IsAreaEnabled(MotherBaseAreaSwitchType::BlackMarket))
        world.HandleBlackMarket();
    if (world.LighthouseOrganization.Active)
        world.LighthouseOrganization.Power.CurrentValue +=
            isLimited ? LighthousePowerPerLimitedWin : LighthousePowerPerWin;
}

void GainBase(GoalComponent& goals, const LevelDataConfig& firstLevel)
{
    UserData& player = UserData::Instance();
    player.AnalyzeData.EventKey("HasMotherBase", true);
    using enum MotherBaseAreaSwitchType;
    for (const MotherBaseAreaSwitchType area : {LeaderBuilding, BloodBuilding, Warehouse})
        player.EnableArea(area);
    player.ConstructionComplete(MotherBaseBuildingType::WareHouse);
    RunEvents(Joined(firstLevel.OnLevelCompleteExitEvents, ClaimAllProps()));
    // Forever ties the upload to no attempt, because it runs after EndLevel has put this one away.
    goals.EndLevelAndGoToMotherBase({Forever, [] { Game::CenterControl->UploadSave(); }});
}

void EscapePrison(GoalComponent& goals)
{
    UserData& player = UserData::Instance();
    player.AnalyzeData.Enable = true;
    player.SetCurrencyValue(CurrencyType::Blood, 0);
    player.SetCurrencyValue(CurrencyType::Brain, 0);
    // The next level starts in this callback, once the prison is unloaded, and gets no hooks.
    // Level 0 has to be in the chapter database, because the lookup is dereferenced directly.
    goals.EndLevel({Forever, [] {
                        Game::CenterControl->SetLevelMapVisible(false);
                        Game::CenterControl->UploadSave();
                        Levels().StartLevel(
                            *Game::Config->Get<ChapterDatabase>()->FindLevelDataConfig(GoalComponent::FirstLevelId), {},
                            "normal");
                    }});
    player.AnalyzeData.EventKey("EscapePrison", true);
}

void QuietenScreen()
{
    Game::Audio->Stop(SoundModuleType::Music, MusicFadeSeconds);
    Windows::HideAll();
}

} // namespace

void GoalComponent::BattleStart()
{
    CenterControlComponent::SetGameSystemStatus(true);
    // The entry story may end after the level has been decided, and the clock must then stay
    // stopped. So the flag is read when the story ends, not when the battle starts.
    const auto startClock = [this] { CenterControlComponent::IsLevelStart = !m_IsDecided; };
    // Only a win records this moment, so the entry story plays on every attempt until then.
    if (UserData::Instance().LevelEventHasTrigger(LevelDataConfig->Id, TriggerTime::OnEnter))
        startClock();
    else
        RunEvents(Joined(ClaimAllProps(), LevelDataConfig->OnEnterEvents), {m_Attempt, startClock});
    CurrentStage = 0;
    Game::MainHUD()->RefreshMission();
}

// Stops the clock on every call, but returns true only for the first call that finds a level. The
// null check precedes the exchange, so a call without a level leaves m_IsDecided alone.
// BattleSuccess and BattleFailed go on only with true; EndLevel ignores the result and just uses
// up the decision.
bool GoalComponent::Decide()
{
    CenterControlComponent::IsLevelStart = false;
    return LevelDataConfig && !std::exchange(m_IsDecided, true);
}

void GoalComponent::BattleSuccess()
{
    if (!Decide())
        return;
    const Gloamrun::LevelDataConfig& level = *LevelDataConfig;
    UserData& player = UserData::Instance();
    player.LevelEventCompleteTrigger(level.Id, TriggerTime::OnEnter);

    LevelVictory victory{.LevelDataConfig = &level, .AnalyzeData = Statistics(), .RunTimeGoals = AllGoals()};
    victory.AwardMedals();
    // AwardMedals has filled in the best stage, and writing the copy back lets later readers of
    // the statistics see it.
    LevelSystem::LevelAnalyzeData = victory.AnalyzeData;
    // Has to precede CompleteLevel: it takes an existing completion record as the sign of an
    // earlier win and then pays nothing.
    victory.AwardFirstWin();
    // Not only on the first win: the game may have been closed before the list got to its unlocks.
    RunLevelEventsOnce(level.Id, TriggerTime::OnLevelFirstComplete, level.OnLevelFirstCompleteEvents);
    victory.AwardCompletedGoals();
    // Taken before CompleteLevel, so that the comparison below can tell whether this win raised
    // the score. A replay that adds nothing is not sent to the leaderboard.
    const int scoreBefore = player.CalcLevelScore();
    player.CompleteLevel(level, victory.AnalyzeData.BestStageIndex, victory.AnalyzeData.TotalTime);
    TryToFindBookEntry(PictorialBookParas);
    victory.AwardExperience(SpawnCount);
    // The lambda copies victory, so it must be built after the last award, or the result dialog
    // would miss rewards.
    RunLevelEventsOnce(level.Id, TriggerTime::OnLevelComplete, level.OnLevelCompleteEvents,
                       {m_Attempt, [this, victory] { HandleCompletion(victory); }});

    OnLevelComplete();
    player.CountDeed("LevelComplete");
    if (player.CalcLevelScore() > scoreBefore)
        PlayerEvents::ScoreReached("LevelProgress LeaderBoard", std::to_string(player.CalcLevelScore()));
    CenterControlComponent::SaveGame();
    QuietenScreen();
    ReportOutcome(victory.AnalyzeData.BestStageIndex);
}

void GoalComponent::HandleCompletion(const LevelVictory& victory)
{
    const Gloamrun::LevelDataConfig& level = *victory.LevelDataConfig;
    CenterControlComponent::SetGameSystemStatus(false);
    // These two levels open no result dialog and lead straight out. BattleExit below still reads
    // LevelDataConfig, which is null between levels, so it has to run before the level is put away
    // under the loading cover.
    if (level.Id == FirstLevelId)
        GainBase(*this, level);
    else if (level.Id == PrisonLevelId)
        EscapePrison(*this);
    else
        Dialog::OpenDialog<LevelCompleteDialog>(victory);
    LetWorldMoveOn(level);
    BattleExit();
}

void GoalComponent::BattleFailed(const std::string& reason)
{
    if (!Decide())
        return;
    RunLevelEventsOnce(LevelDataConfig->Id, TriggerTime::OnLevelFailed, LevelDataConfig->OnLevelFailEvents,
                       {m_Attempt, [this, reason] { HandleFailure(reason); }});
    CenterControlComponent::SetGameSystemStatus(false);
    OnLevelFailed();
    UserData::Instance().AnalyzeData.EventKey("LevelFailed", 1);
    QuietenScreen();
    Log::Info("BattleFailed");
    ReportOutcome(std::nullopt);
}

void GoalComponent::HandleFailure(const std::string& reason)
{
    const LevelDefeat defeat{LevelDataConfig, Statistics(), reason};
    // A loss in an endless or time-limited level does not refresh the limited levels; a loss in
    // any other type does.
    if (LevelDataConfig->LevelType == LevelType::EndLess) {
        Dialog::OpenDialog<LevelEndLessFinishDialog>(defeat);
    } else if (LevelDataConfig->LevelType == LevelType::TimeLimit) {
        Dialog::OpenDialog<LevelFailedDialog>(defeat);
    } else {
        UserData::Instance().UserWorld.HandleRefreshLimitLevel();
        Dialog::OpenDialog<LevelFailedHelpDialog>(defeat);
    }
    BattleExit();
}

// Goals already put away come first, then those still running. The list is a copy that shares the
// goal objects, so a LevelVictory keeps them alive when the component's own lists are reset.
RunTimeGoals GoalComponent::AllGoals() const
{
    RunTimeGoals goals = FinishGoalDataList;
    goals.insert(goals.end(), CurrentGoalDataList.begin(), CurrentGoalDataList.end());
    return goals;
}

void GoalComponent::ReportOutcome(std::optional<int> wonStage) const
{
    if (LevelDataConfig->Order == 0)
        return;
    std::vector<std::string> done;
    std::vector<std::string> left;
    // A goal can be complete and still be in the current list, so its status decides where its
    // name goes.
    for (const auto& current : CurrentGoalDataList)
        (current->GoalStatus == GoalStatus::Complete ? done : left).push_back(current->Goal->Name);
    for (const auto& finished : FinishGoalDataList)
        done.push_back(finished->Goal->Name);

    using enum scenemapPara;
    Analytics::Parameters<scenemapPara> report{
        {scenetype, SceneType}, {sceneid, LevelDataConfig->Order}, {sceneresult, wonStage ? "成功" : "失败"}};
    if (wonStage)
        report.push_back({star, StarsForGold - *wonStage});
    report.push_back({costtime, Statistics().TotalTime});
    report.push_back({goal, fmt::format("{}", fmt::join(done, ";"))});
    report.push_back({leftgoal, fmt::format("{}", fmt::join(left, ";"))});
    Analytics::EventSceneMap(report);
}

void GoalComponent::BattleExit()
{
    // Reached after a win and after a loss. EndLevel does not call it, so quitting an undecided
    // level does not run these events by that path.
    RunLevelEventsOnce(LevelDataConfig->Id, TriggerTime::OnExit, LevelDataConfig->OnExitEvents);
    UserDataModifySystem::ResetDrawCurrencyRatio();
}

// Leaving has three steps: the cover goes up, underCover resets the attempt and unloads the level,
// and afterUnloading tidies up and calls back. The steps are tied to this and not to m_Attempt,
// since the attempt ends halfway through. A call made while another is under way has its callback
// dropped, not queued.
void GoalComponent::EndLevel(Callback<> callback)
{
    if (std::exchange(m_IsLeaving, true))
        return;
    // A level that is being left can be neither won nor lost any more.
    Decide();
    const auto afterUnloading = [this, callback] {
        // Cleared before the callback runs, because the callback may start a level that must
        // itself be possible to leave. The callback comes last for the same reason: setting Energy
        // to 0 after it would hit the new level.
        m_IsLeaving = false;
        CenterControlComponent::SetLevelStatus(false);
        Game::MainHUD()->RefreshSkill();
        Game::Scene->OnLeaveBattleScene();
        UserData::Instance().SetCurrencyValue(CurrencyType::Energy, 0);
        callback();
    };
    const auto underCover = [this, afterUnloading] {
        BattleFinish();
        Game::MainHUD()->RefreshChapterStory();
        Levels().EndLevel({this, afterUnloading});
    };
    Game::HUD->Loading->Show(LoadingStageType::Game, {this, underCover});
}

void GoalComponent::BattleFinish()
{
    BattleWorld().System<UpdateEntityDataSystem>().ResetEnemyLevel();
    UserData::Instance().ClearLevelDifficulty();
    ResetLevelGoal();
    Game::MainHUD()->ResetTeamSlotSealState();
    Game::MainHUD()->SetSkillInteractable(true);
    Game::MainHUD()->DestroyAllMission();
    PictorialBookParas.clear();
    // Saved after the level's difficulty is cleared, so that the save does not carry it into the
    // next level.
    CenterControlComponent::SaveGame();
    EntityPool::Instance().Clear();
}

void GoalComponent::EndLevelAndGoToMotherBase(Callback<> callback)
{
    EndLevel({this, [callback] { Levels().EnterMotherBase(callback); }});
}

void GoalComponent::EndLevelAndGoToMap(Callback<> callback)
{
    EndLevel({this, [callback] {
                  Game::CenterControl->SetLevelMapVisible(true);
                  Game::Scene->OnEnterMap();
                  callback();
              }});
}

void GoalComponent::RestartLevel()
{
    if (!LevelDataConfig)
        return;
    CenterControlComponent::SetGameSystemStatus(false);
    // The hooks are copied and the level pointer is captured before EndLevel, because the members
    // may be reset by the time the callback runs. The new attempt thus reports to the same
    // listeners.
    const LevelSystem::StartLevelEvent hooks{
        .OnLoadComplete = OnLevelLoad, .OnLevelComplete = OnLevelComplete, .OnLevelFailed = OnLevelFailed};
    EndLevel({this, [level = LevelDataConfig, hooks] {
                  Game::CenterControl->SetLevelMapVisible(false);
                  Levels().StartLevel(*level, hooks, "normal");
              }});
}

void GoalComponent::HandleExitVideoAd()
{
    // The request is used up as it is read, so another call shows no second video until the flag
    // is set again.
    if (std::exchange(NeedShowExitVideo, false))
        Game::Ads->ShowRewardVideo({});
}

} // namespace Gloamrun
