/*
 * Shows a level's description, enemies, goals and rewards, and starts the level when the player
 * attacks. Init must run first, as it stores the level pointer that the other methods read and
 * connects the buttons. Both closing and attacking go through Hide, whose m_HasDestroy flag makes
 * sure that the dialog closes once. An attack hands over to the loading screen, which receives a
 * callback that no longer depends on the dialog.
 */
#include "levels/dialogs/LevelDialog.h"

#include "battle/core/BattleWorld.h"
#include "battle/core/LevelSystem.h"
#include "config/ConfigComponent.h"
#include "config/EnumLabel.h"
#include "config/levels/LevelDataConfig.h"
#include "config/units/UnitDatabase.h"
#include "config/units/WeaponDatabase.h"
#include "engine/motion/Tweens.h"
#include "framework/core/Log.h"
#include "framework/utility/Text.h"
#include "game/CenterControlComponent.h"
#include "game/ResourceComponent.h"
#include "game/SpawnQuad.h"
#include "online/AnalyticsEvents.h"
#include "player/UserData.h"
#include "story/LevelEvents.h"
#include "ui/core/Screens.h"
#include "ui/dialogs/TipDialog.h"
#include "ui/hud/HUDComponent.h"
#include "ui/hud/LevelInfoPreview.h"
#include "ui/hud/Loading.h"
#include "ui/hud/Main.h"
#include "ui/items/RewardItemSlot.h"

namespace Gloamrun {

REGISTER_TYPES(LevelDialog);

namespace {

constexpr size_t MostEnemyRows = 3;
constexpr size_t MostRewardPreviews = 3;
constexpr float ScaleSeconds = 0.2f;

// An empty key gives an empty text without a lookup, which lets ShowUnlessBlank hide the label.
std::string TextOf(const std::string& key)
{
    return key.empty() ? "" : Localize(key);
}

void ShowUnlessBlank(SceneObject& object, const std::string& text)
{
    object.Require<Label>().SetText(text);
    object.SetActive(text.find_first_not_of(" \t\r\n") != std::string::npos);
}

// Also handles the null sprite that ShowEnemies passes for an unknown unit or weapon.
void ShowIfAny(SceneObject& object, const Asset<Sprite>& sprite)
{
    object.Require<Image>().SetSprite(sprite);
    object.SetActive(static_cast<bool>(sprite));
}

// Drops empty lines: "a", an empty line and "b" become "* a" and "* b", each ending in a line
// break. An empty text stays empty, so its label is hidden.
std::string AsBullets(const std::string& text)
{
    std::string bullets;
    for (const std::string& line : Utility::Text::SplitToLines(text)) {
        if (!line.empty())
            bullets += "* " + line + "\n";
    }
    return bullets;
}

Tween ScaleTo(SceneObject& sheet, float scale)
{
    return Tweens::Scale(sheet, scale, ScaleSeconds)
        .Eased(Game::Resource->DialogScaleAnimationCurve)
        .OnClock(TweenClock::Manual);
}

// The trader does not wait for a player who goes off to fight.
void SendTraderAway()
{
    BlackMarket& market = UserData::Instance().UserWorld.BlackMarket;
    // A trader who is not showing keeps his NextProbability; it drops to 0 only when he is sent
    // away.
    if (!market.IsShow)
        return;
    market.NextProbability = 0;
    market.IsShow = false;
    Log::Info("重置黑市概率");
}

} // namespace

void LevelDialog::Init(const LevelDataConfig* level)
{
    m_Level = level;
    Object().Require<Button>().OnClick.Add(this, &LevelDialog::Hide);
    Close->OnClick.Add(this, &LevelDialog::Hide);
    Attack->OnClick.Add(this, &LevelDialog::TryAttack);
    // Only registered here. TryAttack passes LevelLoadAction on as OnLoadComplete, so merely
    // opening the dialog leaves the trader alone.
    LevelLoadAction.Add(Forever, SendTraderAway);

    ShowIfAny(Thumbnail->Object(), level->Thumbnail);
    Name->SetText(TextOf(level->Name));
    Type->SetText(Localize("[LevelDialog.2577aa8a035933c6fb80286a860ab2b1]",
                           EnumLabel::GetAreaTypeLabel(level->AreaType), EnumLabel::GetAreaSizeLabel(level->AreaSize)));
    ShowUnlessBlank(Desc->Object(), TextOf(level->Desc));
    ShowEnemies();
    ShowGoals();
    ShowRewards();

    RunLevelEventsOnce(level->Id, TriggerTime::OnSelect, level->OnSelectLevelEvents);
    using enum guibuttonclickPara;
    Analytics::EventGameUIButtonClick({{buttontype, "地图Button"},
                                       {buttonid, level->Id},
                                       {buttonidremarks, level->Order},
                                       {buttonname, "关卡"},
                                       {buttonresult, 1}});
}

void LevelDialog::ShowEnemies() const
{
    ShowUnlessBlank(Tip->Object(), TextOf(m_Level->Tip));
    // With five enemies only the first three are shown, in the rows Emery0 to Emery2; rows beyond
    // the number of enemies are left as they are.
    for (size_t i = 0; i < std::min(MostEnemyRows, m_Level->EnemyInfoConfigs.size()); ++i) {
        const EnemyInfoConfig& enemy = m_Level->EnemyInfoConfigs[i];
        const UnitDataConfig* unit = Game::Config->Get<UnitDatabase>()->FindUnit(enemy.UnitId);
        const WeaponDataConfig* weapon = Game::Config->Get<WeaponDatabase>()->FindWeapon(enemy.WeaponId);
        SceneObject& row = Emery->At(Format("Emery{0}", static_cast<int>(i)));
        row.At("Boss").SetActive(enemy.IsDangerous);
        // An id that the database does not know shows this mark in place of the picture.
        row.At("Unit/UnKnow").SetActive(!unit);
        ShowIfAny(row.At("Unit/Image"), unit ? unit->Sprite : nullptr);
        ShowIfAny(row.At("Weapon/Image"), weapon ? weapon->Sprite : nullptr);
        row.SetActive(true);
    }
}

void LevelDialog::ShowGoals() const
{
    ShowUnlessBlank(Goal->At("SuccessSubGoal/0"), TextOf(m_Level->MainGoalDesc));
    ShowUnlessBlank(Goal->At("SuccessSubGoal/1"), AsBullets(TextOf(m_Level->BranchGoalDesc)));
    ShowUnlessBlank(Goal->At("FailedSubGoal/0"), TextOf(m_Level->FailedGoalDesc));
}

void LevelDialog::ShowRewards()
{
    const bool wasWon = UserData::Instance().GetCompleteLevelDetail(m_Level->Id) != nullptr;
    for (size_t i = 0; i < std::min(MostRewardPreviews, m_Level->RewardPreview.size()); ++i) {
        const RewardPreview& preview = m_Level->RewardPreview[i];
        // A reward given only once is left out after a win but still uses up its place: with four
        // previews of which the first is such a one, the second and third are shown and the fourth
        // is not.
        if (wasWon && preview.OnlyOnce)
            continue;
        // The slot is made asynchronously, after the loop has moved on. The captured reference
        // leads to the entry in the level's config, not to a local copy, so that config has to
        // stay alive until then.
        const auto fill = [&preview](RewardItemSlot& slot) {
            slot.Object().SetActive(true);
            slot.Init(preview.GoalReward);
            slot.SetLabelActive(false);
            slot.Object().At("Mask/FirstPassReward").SetActive(preview.OnlyOnce);
        };
        MakeAsync<RewardItemSlot>("Item/RewardItemSlot", Reward, {this, fill});
    }
}

void LevelDialog::OnOpen()
{
    PlayUISound(AudioEnum::UISound_LevelDialogShow);
    // The scale is set to 0 first, so that the tween has something to grow from.
    Object().At("Dialog").SetLocalScale(0);
    ScaleTo(Object().At("Dialog"), 1);
}

void LevelDialog::Hide()
{
    // The exchange gives the old value, so a second call, say from a click during the closing
    // animation, returns before it starts another tween.
    if (std::exchange(m_HasDestroy, true))
        return;
    Dialog::Hide();
    // The dialog is disposed of only after it has shrunk to nothing.
    ScaleTo(Object().At("Dialog"), 0).OnEnd(this, &LevelDialog::Dispose);
}

void LevelDialog::TryAttack()
{
    const auto isEmpty = [](int unitId) { return unitId == Team::EmptySlot; };
    // A team without a single unit cannot attack: the player gets a warning and the dialog stays
    // open. The check is skipped while the dialog is closing, so no warning appears then.
    if (!m_HasDestroy && std::ranges::all_of(UserData::Instance().GetSelectTeam().UnitIds, isEmpty)) {
        TipDialog::Show(TipType::Warning, Localize("[LevelDialog.56da08c9b2e2bed018cf921fa1dff1f1]"));
        return;
    }
    PlayUISound(AudioEnum::UISound_IronBtn);
    // A click during closing still makes the sound but must not start the level a second time.
    if (m_HasDestroy)
        return;

    Hide();
    SpawnQuad::Instance();
    const Handle<LevelInfoPreview> preview = Game::MainHUD()->LevelInfoPreview;
    preview->ShowLevelInfo(*m_Level);
    // The level preview shown above is hidden again just before the level starts.
    const LevelSystem::StartLevelEvent hooks{.OnBeforeStart = {preview.Get(), &LevelInfoPreview::Hide},
                                             .OnLoadComplete = {Forever, LevelLoadAction},
                                             .OnLevelComplete = {Forever, LevelCompleteAction},
                                             .OnLevelFailed = {Forever, LevelFailedAction}};
    // Captures the level and the hooks by value instead of `this`, because the dialog may be gone
    // by the time the loading screen calls it. The level itself is held by pointer and must still
    // exist.
    const auto start = [level = m_Level, hooks] {
        Game::CenterControl->SetLevelMapVisible(false);
        BattleWorld().System<LevelSystem>().StartLevel(*level, hooks, "normal");
    };
    // The level starts from the loading screen's callback, not from this click.
    Game::HUD->Loading->Show(LoadingStageType::Map, {Forever, start});
}

} // namespace Gloamrun
