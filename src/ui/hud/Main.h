#pragma once

#include "config/CurrencyType.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "ui/core/WidgetTypes.h"

namespace Gloamrun {

class AlertIndicator;
class ChapterStoryUI;
class CharacterSkillButton;
class CurrencyTipUISlot;
class CurrencyUI;
class GoalList;
class LevelInfoPreview;
class LighthouseOrganizationPowerBar;
class Observer;
class RightTip;
class TopTip;
class UnitSlot;
struct RunTimeGoal;
struct Team;

// The game's one heads-up display, reached as `Game::MainHUD()`. It shows the player's data and changes none of it.
// MainBattle.cpp has what belongs to battles.
class Main : public Component {
public:
    static constexpr int TeamSlotCount = 6;

    // Energy, Blood and Brain.
    std::array<Handle<CurrencyUI>, 3> CurrencyUis;
    // The parents of shown and of parked windows.
    Handle<SceneObject> WindowsRoot;
    Handle<SceneObject> StandbyRoot;
    Handle<Gloamrun::RightTip> RightTip;
    Handle<Gloamrun::TopTip> TopTip;

    Handle<Button> MenuButton;
    Handle<Button> StoreButton;
    Handle<Button> EditTeamButton;
    Handle<SceneObject> EditTeamBtnIcon;
    Handle<Button> SmartPhoneButton;
    Handle<Button> LevelMapButton;
    Handle<Button> MotherBaseButton;
    Handle<ChapterStoryUI> ChapterStoryUi;
    Handle<Label> BattlePowerText;

    Handle<SceneObject> Team;
    Handle<CharacterSkillButton> SkillA;
    Handle<CharacterSkillButton> SkillB;
    Handle<Label> StatisticsInfo;
    Handle<Gloamrun::AlertIndicator> AlertIndicator;
    Handle<GoalList> Mission;
    Handle<SceneObject> GoalIndicatorRoot;
    // The parent of the bosses' `EntityHpBar`s.
    Handle<SceneObject> HeroHpHUDRoot;
    Handle<SceneObject> EndLessShowInformation;
    Handle<Label> NowWareText;
    Handle<Label> NowWareLimitText;
    Handle<Label> NextWareTimeText;
    Handle<Button> StartChallengeButton;
    Handle<Gloamrun::Observer> Observer;

    FIELDS(CurrencyUis, WindowsRoot, StandbyRoot, RightTip, TopTip, MenuButton, StoreButton, EditTeamButton,
           EditTeamBtnIcon, SmartPhoneButton, LevelMapButton, MotherBaseButton, ChapterStoryUi, BattlePowerText, Team,
           SkillA, SkillB, StatisticsInfo, AlertIndicator, Mission, GoalIndicatorRoot, HeroHpHUDRoot,
           EndLessShowInformation, NowWareText, NowWareLimitText, NextWareTimeText, StartChallengeButton, Observer)

    // Null while the lighthouse is not active.
    Handle<Gloamrun::LighthouseOrganizationPowerBar> LighthouseOrganizationPowerBar;
    // Made a frame after the HUD.
    Handle<Gloamrun::LevelInfoPreview> LevelInfoPreview;

    // Binds it to the player's data, once.
    void OnUserDataLoad();

    // The lock is a plain flag, not a count; but while a story call holds it, it stays on.
    void SetUIInteractable(bool isInteractable);
    // From the ringing of a story call to its end. Letting go unlocks the HUD.
    void HoldLockForCall(bool holds);
    // Lets the phone be answered while the rest is locked.
    void SetSmartPhoneBtnIgnoreParentGroup(bool ignores);
    // Gives the phone button back its own job after a story has borrowed it.
    void ResetSmartPhoneWindowClickListener();
    void RefreshPhoneState();
    void SetEditTeamBtnActive(bool isActive);
    void RefreshEditTeamRedPoint();
    void SetStoreBtnUseState(bool canUse);
    void OpenMenu();
    // When the player must build the blood building before going on, says so and gives true.
    bool ProcessLockEvent();
    void RefreshChapterStory();
    void CheckLightHousePowerBar();

    // The team to deploy, which is the selected one. Refreshing it selects its first filled slot.
    void RefreshTeam(const Gloamrun::Team& team);
    void RefreshSelectUnit();
    // Null for an index that is no slot.
    UnitSlot* GetTeamSlot(int index) const;
    void ResetTeamSlotSealState();

    void RefreshSkill();
    void SetSkillActive(bool isActive);
    void SetSkillInteractable(bool isInteractable);
    // Disarms the skill button that does not have this name.
    void ReSetSkillBtnWhenIsOn(const std::string& name);

    void RefreshStatisticsData(int zombieCount, int humanCount, int deadCount);
    void RefreshAlert();
    void SetEndLessTextActive(bool nowWare, bool nextWare);

    // The goal list.
    void AddMission(const std::shared_ptr<RunTimeGoal>& runTimeGoal);
    void RefreshMission();
    void DestroyAllMission();
    void RefreshLevelName();

    // Shows the currency's tip in the right-hand column on a later frame, or hands over the one that shows.
    void ShowCurrency(CurrencyType currencyType, Callback<CurrencyTipUISlot&> onLoad = {});
    // Outside a battle the right-hand column rises into the HUD's top band, beside the chapter panel, and leaves the
    // level map's signs clear; in a battle it keeps below the status column and the boss's bar.
    void DockRightTip(bool inBattle);
    // The phone fills the screen with its pages, so while it shows the column gathers in its bottom bezel, beside the
    // home button.
    void DockRightTipInPhone(bool inPhone);

    // Takes a window in front of the backdrop, which fades to its colour.
    void HoldWindow(SceneObject& window, Color backdrop, float fadeSeconds);

private:
    void OnCreated() override;
    void OnUpdate() override;
    void PlaceRightTip();

    void BindButtons();
    void GoToLevelMap();
    void GoToMotherBase();
    void CheckHasNewVersion();
    void ReceiveCurrencyDrops();
    void Select(UnitSlot& slot);
    void ShowTeamName(const Gloamrun::Team& team);
    Routine StepManualTweens();

    // The counts last shown, so that a change of language can write them again.
    std::optional<std::array<int, 3>> m_ShownStatistics;
    bool m_IsCallHoldingLock = false;
    bool m_IsRightTipInBattle = false;
    bool m_IsRightTipInPhone = false;
};

} // namespace Gloamrun
