/*
 * Prepares the screen for each place the player enters and times the video offers made there. The
 * entry methods set the HUD, have the loading cover hide after a delay and restart the clock
 * through `ResetAllTime`. `OnUpdate` then goes by `CurrentScene` and that clock, and `KeepIn`
 * collects the slots of the offered buttons so that `HideAll` can remove them later. The level map
 * restarts the clock but keeps `CurrentScene`, so the offers of the place before go on there.
 */
#include "game/SceneComponent.h"

#include "engine/core/Time.h"
#include "framework/audio/AudioComponent.h"
#include "framework/utility/Random.h"
#include "game/CenterControlComponent.h"
#include "game/LevelScene.h"
#include "game/SpawnQuad.h"
#include "meta/ads/AdButtons.h"
#include "player/UserData.h"
#include "story/ChapterAdvance.h"
#include "ui/core/Screens.h"
#include "ui/core/UISlot.h"
#include "ui/hud/ChapterStoryUI.h"
#include "ui/hud/HUDComponent.h"
#include "ui/hud/Loading.h"
#include "ui/hud/Main.h"

namespace Gloamrun {

REGISTER_TYPES(SceneComponent);

namespace {

// Together with `FirstAdTime` this puts the offers of an undisturbed stay at the base just after
// 60, 240 and 420 seconds.
constexpr float SecondsBetweenAds = 180;
// One offer in so many is for new time-limited levels.
constexpr int RefreshAdOdds = 7;

constexpr Vec2 BaseCenter{6, 3.5f};
constexpr Vec2 BaseSize{90, 65};
constexpr Vec3 BaseCameraTarget{0.5f, 0, 0};
// Half the height in `BaseSize`. `SpawnQuad` still limits it: away from the level map the cap is
// min(45, 32.5) - 1 = 31.5.
constexpr float BaseCameraSize = 32.5f;

// How long the cover stays closed over a place that has loaded.
constexpr float BaseCoverSeconds = 0.3f;
constexpr float BattleCoverSeconds = 0.5f;
constexpr float MapCoverSeconds = 0.1f;
constexpr float BattleMusicFadeSeconds = 0.5f;

void ShowWayToBase()
{
    // The button appears only once the player's data has the flag set. The HUD is used unchecked,
    // so it must exist.
    SetShown(Game::MainHUD()->MotherBaseButton, UserData::Instance().AnalyzeData.GetBool("HasMotherBase"));
}

void GreetBlackMarket()
{
    // Runs as the callback given to the loading cover, so the flag is read at that time and not on
    // entry.
    if (UserData::Instance().UserWorld.BlackMarket.IsShow)
        PlayUISound(AudioEnum::UISound_ShipHorn);
}

} // namespace

// All three values belong to one stay and have to be reset together. Clearing the flag alone would
// bring the battle's offer at once.
void SceneComponent::ResetAllTime()
{
    TimeSince = 0;
    NextAdShowTime = FirstAdTime;
    HasShowBattleSceneAd = false;
}

void SceneComponent::OnEnterMotherBase()
{
    Main& hud = *Game::MainHUD();
    SetShown(hud.LevelMapButton, true);
    SetShown(hud.MotherBaseButton, false);
    SetShown(hud.ChapterStoryUi, true);
    hud.DockRightTip(false);
    // The rectangle has to come before the size, because the limits on the size are worked out
    // from the rectangle's half extents.
    SpawnQuad::Instance().SetMapRect(Box::FromCenter(BaseCenter, BaseSize), BaseCameraTarget);
    SpawnQuad::Instance().SetVirtualCameraOrthographicSize(BaseCameraSize);
    Game::HUD->Loading->DelayHide(LoadingStageType::MotherBase, BaseCoverSeconds, {this, GreetBlackMarket});
    hud.CheckLightHousePowerBar();
    ResetAllTime();
    CurrentScene = MotherBase;
}

void SceneComponent::OnLeaveMotherBase()
{
    SetShown(Game::MainHUD()->LevelMapButton, false);
    ShowWayToBase();
}

void SceneComponent::OnEnterBattleScene(Callback<> onLoadingHide)
{
    // A battle can be run without any screens.
    if (Main* hud = Game::MainHUD()) {
        SetShown(hud->MotherBaseButton, false);
        SetShown(hud->LevelMapButton, false);
        SetShown(hud->ChapterStoryUi, false);
        hud->DockRightTip(true);
        hud->SetEditTeamBtnActive(false);
    }
    // The callback must run with or without a cover. Without one it runs right here, before the
    // music, the clock and `CurrentScene` have changed to the battle.
    if (Game::HUD && Game::HUD->Loading)
        Game::HUD->Loading->DelayHide(LoadingStageType::Game, BattleCoverSeconds, std::move(onLoadingHide));
    else
        onLoadingHide();
    Game::Audio->PlaySound(SoundModuleType::Music, AudioEnum::Music_BattleMusic, BattleMusicFadeSeconds);
    ResetAllTime();
    CurrentScene = BattleScene;
    // The base's buttons are not removed on leaving the base, so they last through the level map
    // until a battle begins.
    HideAll(m_MotherBaseSlots);
    // The level map after a battle offers the battle's button once more; the battle offers its own.
    HideAll(m_BattleSlots);
}

void SceneComponent::OnLeaveBattleScene()
{
    if (Main* hud = Game::MainHUD()) {
        hud->RefreshPhoneState();
        hud->StatisticsInfo->SetText("");
        hud->SetEditTeamBtnActive(true);
        hud->SetSkillActive(false);
    }
    Game::Audio->PlaySound(SoundModuleType::Music, AudioEnum::Music_MotherBase);
    HideAll(m_BattleSlots);
}

void SceneComponent::OnEnterMap()
{
    SetShown(Game::MainHUD()->ChapterStoryUi, true);
    Game::MainHUD()->DockRightTip(false);
    ShowWayToBase();
    // The chapter moves on before the cover is told to hide, so that the story and the map are
    // renewed first.
    if (AdvanceChapterIfComplete()) {
        Game::MainHUD()->RefreshChapterStory();
        // The map was shown for the chapter before: lift the clouds from the new chapter and let the camera in.
        if (Game::CenterControl->LevelScene)
            Game::CenterControl->LevelScene->OnEnter();
    }
    Game::HUD->Loading->DelayHide(LoadingStageType::Map, MapCoverSeconds);
    ResetAllTime();
}

void SceneComponent::OnUpdate()
{
    if (CurrentScene.empty())
        return;
    // Time counts even while the checks below hold the offers back, so an overdue offer comes on
    // the first update that passes them.
    TimeSince += Time::Delta();
    if (!Game::MainHUD() || !UserData::Instance().IsAreaEnabled(MotherBaseAreaSwitchType::LeaderBuilding))
        return;

    if (CurrentScene == MotherBase && TimeSince > NextAdShowTime) {
        if (Utility::Random::GetRandom(RefreshAdOdds) == 0 && !UserData::Instance().UnlockLimitLevelDic.empty())
            ShowRefreshLimitLevelAd(KeepIn(m_MotherBaseSlots));
        else
            ShowMaterialRewardAd(KeepIn(m_MotherBaseSlots));
        // Counted from now, not from the missed deadline: an offer made at 75 seconds puts the
        // next one after 255.
        NextAdShowTime = TimeSince + SecondsBetweenAds;
    } else if (CurrentScene == BattleScene && !std::exchange(HasShowBattleSceneAd, true)) {
        // The condition has already set the flag, so this runs once per reset, however long the
        // stay lasts.
        ShowCombatEnhancementAd(KeepIn(m_BattleSlots));
    }
}

void SceneComponent::ShowMaterialRewardAd(Callback<UISlotBase&> onCreate)
{
    AdButton::Offer("UI/MaterialAdButton", std::move(onCreate));
}

void SceneComponent::ShowRefreshLimitLevelAd(Callback<UISlotBase&> onCreate)
{
    AdButton::Offer("UI/RefreshLimitLevelAdButton", std::move(onCreate));
}

void SceneComponent::ShowCombatEnhancementAd(Callback<UISlotBase&> onCreate)
{
    AdButton::Offer("UI/CombatEnhancementAdButton", std::move(onCreate));
}

Callback<UISlotBase&> SceneComponent::KeepIn(Slots& slots)
{
    // The list is captured by reference and filled when the slot is created. It has to be a member
    // of this component, as both lists are.
    return {this, [&slots](UISlotBase& slot) { slots.emplace_back(slot); }};
}

void SceneComponent::HideAll(Slots& slots)
{
    // The list is emptied before the first `Hide`, so a slot added meanwhile goes into the new
    // list and cannot disturb this loop. Slots that have already gone leave empty handles, which
    // are skipped.
    for (const Handle<UISlotBase>& slot : std::exchange(slots, {})) {
        if (slot)
            slot->Hide();
    }
}

} // namespace Gloamrun
