/*
 * Wires the HUD's buttons, shows the player's data and arranges tips and windows. `OnCreated`
 * binds the buttons and starts the background work, and `OnUserDataLoad` later fills the skills,
 * currencies, chapter panel and phone mark. A trip to the level map or the base closes the loading
 * cover first and changes the scene in the cover's callback. Currency tips load asynchronously, so
 * whoever asks for one gets it through a callback.
 */
#include "ui/hud/Main.h"

#include "battle/core/BattleWorld.h"
#include "battle/core/LevelSystem.h"
#include "battle/core/TimeSystem.h"
#include "engine/widgets/Layouts.h"
#include "framework/core/BuildConfiguration.h"
#include "framework/core/MessageComponent.h"
#include "game/CenterControlComponent.h"
#include "meta/base/MotherBaseController.h"
#include "meta/phone/SmartPhoneWindow.h"
#include "meta/store/StoreWindow.h"
#include "meta/team/EditTeamWindow.h"
#include "online/ServerComponent.h"
#include "player/UserData.h"
#include "render/scripts/CurrencyDrop.h"
#include "ui/core/Screens.h"
#include "ui/dialogs/SettingDialog.h"
#include "ui/dialogs/TipDialog.h"
#include "ui/hud/AlertIndicator.h"
#include "ui/hud/ChapterStoryUI.h"
#include "ui/hud/CharacterSkillButton.h"
#include "ui/hud/CurrencyTip.h"
#include "ui/hud/CurrencyUI.h"
#include "ui/hud/GoalList.h"
#include "ui/hud/HUDComponent.h"
#include "ui/hud/LevelInfoPreview.h"
#include "ui/hud/LighthouseOrganizationPowerBar.h"
#include "ui/hud/Loading.h"
#include "ui/hud/Observer.h"
#include "ui/hud/RightTip.h"
#include "ui/hud/TopTip.h"

namespace Gloamrun {

REGISTER_TYPES(Main);

namespace {

constexpr float ManualTweenStep = 0.03f;
constexpr Vec2 CurrencyTipSize{145, 80};
constexpr Vec2 RightTipInBattle{0, -560};
constexpr Vec2 RightTipBesideChapter{0, -140};
// In the phone's bezel, left of its home button, two tips a row and two rows, smaller: a tip's plate and icon reach
// 83 units left of its container and 40 right of it.
constexpr Vec2 RightTipInPhone{108, 16};
constexpr float RightTipInPhoneScale = 0.8f;
constexpr float RightTipInPhoneWidth = 410;
// Matched by index with `CurrencyUis`, so both must keep the same order and length.
constexpr std::array BarCurrencies{CurrencyType::Energy, CurrencyType::Blood, CurrencyType::Brain};

// Once this level is unlocked, the player must build the blood building.
constexpr int BloodBuildingLevelId = 4;
// The store button's arrow while the store cannot open, so that only the usable button looks lit.
constexpr Color UnusableStoreIcon = Color::White().WithAlpha(0.4f);

void ClickBloodBuildingLot()
{
    // The base is looked up when the callback runs, not when the dialog opens, and nothing happens
    // if there is none by then.
    if (MotherBaseController* base = MotherBaseController::Current())
        base->TapLot(MotherBaseAreaSwitchType::BloodBuilding);
}

} // namespace

void Main::OnCreated()
{
    BindButtons();
    StartRoutine(this, StepManualTweens());
    // Empty text also means that no counts are on show; the language change in `OnUserDataLoad`
    // tests for it.
    StatisticsInfo->SetText("");
    SetEditTeamBtnActive(true);
    DestroyAllMission();
    CheckHasNewVersion();
    ReceiveCurrencyDrops();
    const auto keep = [this](Gloamrun::LevelInfoPreview& preview) { LevelInfoPreview = preview; };
    MakeAsync<Gloamrun::LevelInfoPreview>("UI/LevelInfoPreview", nullptr, {this, keep});
}

void Main::OnUpdate()
{
    // The backdrop is this object's own image, so it goes when the last window leaves.
    WindowsRoot->SetActive(WindowsRoot->ChildCount() > 0);
}

void Main::BindButtons()
{
    MenuButton->OnClick.Add(this, &Main::OpenMenu);
    StoreButton->OnClick.Add(this, [] { Windows::ToggleWindows<StoreWindow>(); });
    EditTeamButton->OnClick.Add(this, [] { Windows::ToggleWindows<EditTeamWindow>(); });
    ResetSmartPhoneWindowClickListener();
    BindButton(LevelMapButton, AudioEnum::UISound_OpenMap, {this, &Main::GoToLevelMap});
    BindButton(MotherBaseButton, AudioEnum::UISound_EnterMotherBase, {this, &Main::GoToMotherBase});
    StartChallengeButton->OnClick.Add(this, [this] {
        TimeSystem::Resume(ClockOwner::Challenge);
        SetShown(StartChallengeButton, false);
    });
}

void Main::ResetSmartPhoneWindowClickListener()
{
    // `Set` instead of `Add`, because a story's borrowed listener has to go and not run beside
    // this one.
    SmartPhoneButton->OnClick.Set(this, [this] {
        Windows::ToggleWindows<SmartPhoneWindow>({this, [](SmartPhoneWindow& phone) { phone.RefreshDesktop(); }});
    });
}

void Main::OpenMenu()
{
    PlayUISound(AudioEnum::UISound_PaperBtn);
    Dialog::OpenDialog<SettingDialog>();
}

void Main::CheckHasNewVersion()
{
    const auto remember = [](const HttpResponse& answer) {
        // A failed request leaves the known version as it was, so an error's body does not pass
        // for a version.
        if (!answer.Failed())
            SettingDialog::OnlineVersion = answer.Body;
    };
    // The enumerator's name itself is sent, so renaming one changes the request.
    const std::string channel = EnumName(BuildConfiguration::Instance().MarketPlatform);
    Game::Server->Post("getTheLatestVersionCode", {{.Name = "marketPlatform", .Value = channel}})
        .OnComplete({this, remember});
}

void Main::GoToLevelMap()
{
    // Runs once the cover has closed, so the player does not see the scene change.
    const auto leave = [] { BattleWorld().System<LevelSystem>().LeaveMotherBase(); };
    Game::HUD->Loading->Show(LoadingStageType::MotherBase, {this, leave});
}

void Main::GoToMotherBase()
{
    const auto enter = [] {
        Game::CenterControl->SetLevelMapVisible(false);
        BattleWorld().System<LevelSystem>().EnterMotherBase({});
    };
    Game::HUD->Loading->Show(LoadingStageType::Map, {this, enter});
}

// These tweens go by real time, whatever the battle's clock or the engine's time scale is.
Routine Main::StepManualTweens()
{
    while (true) {
        // The step and the wait share one constant, so that the tweens keep pace with real time.
        // Change one without the other and they run fast or slow.
        Tweens::StepManual(ManualTweenStep);
        co_await RealSeconds(ManualTweenStep);
    }
}

void Main::OnUserDataLoad()
{
    // These texts are written out by code, so a change of language has to write them again.
    const auto retranslate = [this] {
        RefreshSelectUnit();
        ShowTeamName(UserData::Instance().GetSelectTeam());
        // Outside a battle the counts are cleared, and stay so.
        if (const auto shown = m_ShownStatistics; shown && !StatisticsInfo->Text().empty())
            RefreshStatisticsData(shown->at(0), shown->at(1), shown->at(2));
    };
    Game::Message->RegisterUIMessageReceiver(MessageKey::ChangeLanguage, {this, retranslate});
    RefreshSkill();
    SetSkillActive(false);
    for (size_t index = 0; index < CurrencyUis.size(); ++index)
        CurrencyUis[index]->Init(BarCurrencies[index]);
    RefreshChapterStory();
    RefreshPhoneState();
    SetShown(BattlePowerText, BuildConfiguration::Instance().BuildForTest);
}

void Main::SetUIInteractable(bool isInteractable)
{
    // While a call holds the lock, a request to unlock is dropped and not remembered.
    Object().Require<WidgetGroup>().Interactable = isInteractable && !m_IsCallHoldingLock;
}

void Main::HoldLockForCall(bool holds)
{
    // The flag has to change first, since `SetUIInteractable` reads it. With the old value, the
    // end of a call would lock the HUD again.
    m_IsCallHoldingLock = holds;
    SetUIInteractable(!holds);
}

void Main::SetSmartPhoneBtnIgnoreParentGroup(bool ignores)
{
    SmartPhoneButton->Object().Require<WidgetGroup>().IgnoreParents = ignores;
}

void Main::RefreshPhoneState()
{
    int count = 0;
    for (const auto& [config, data] : Game::CenterControl->ApplicationDataDic)
        count += data->NotificationCount();
    SmartPhoneButton->Object().At("Active").SetActive(count > 0);
}

void Main::SetEditTeamBtnActive(bool isActive)
{
    EditTeamBtnIcon->SetActive(isActive);
    // Hiding the icon leaves the red point as it was, and the next showing works it out afresh.
    if (isActive)
        RefreshEditTeamRedPoint();
}

void Main::RefreshEditTeamRedPoint()
{
    // One zombie that is new or can be upgraded is enough, and an empty dictionary turns the point
    // off.
    bool hasNews = false;
    for (const auto& [id, zombie] : UserData::Instance().ZombieDetailDic)
        hasNews = hasNews || zombie.IsNew || zombie.CanUpgrade();
    EditTeamBtnIcon->At("RedPoint").SetActive(hasNews);
}

void Main::SetStoreBtnUseState(bool canUse)
{
    // Picture, text, arrow and click all follow the one flag, so that the button does not look
    // usable when it is not.
    SceneObject& button = StoreButton->Object();
    button.Require<Image>().LoadSprite(canUse ? "Ui/button_shop_Normal" : "Ui/button_shop_Disable");
    button.At("Text").SetActive(canUse);
    button.At("Icon").Require<Image>().SetColor(canUse ? Color::White() : UnusableStoreIcon);
    StoreButton->SetInteractable(canUse);
}

bool Main::ProcessLockEvent()
{
    const UserData& player = UserData::Instance();
    // False means that nothing holds the player back: the level is still locked, or the building
    // is complete. A construction that has begun but not finished still gives true.
    if (std::ranges::count(player.UnlockLevelIds, BloodBuildingLevelId) == 0 ||
        player.IsBuildingConstructionComplete(MotherBaseBuildingType::Blood))
        return false;
    TipDialog::Show(TipType::Tip, Localize("[Main.b1c329891addf5ba6d9c44425905d2a2]"), {this, ClickBloodBuildingLot});
    return true;
}

void Main::RefreshChapterStory()
{
    ChapterStoryUi->Refresh();
}

void Main::CheckLightHousePowerBar()
{
    // A reference to the member, so the assignments below change the HUD's own handle. When handle
    // and state already agree nothing happens, so this may be called repeatedly.
    auto& bar = LighthouseOrganizationPowerBar;
    const bool isActive = UserData::Instance().UserWorld.LighthouseOrganization.Active;
    if (isActive && !bar) {
        const auto source = Assets::Require<Template>("UI/LightHouseProgress");
        bar = Make<Gloamrun::LighthouseOrganizationPowerBar>(source, ChapterStoryUi->Object());
    } else if (!isActive && bar) {
        // The member is emptied before the bar is disposed of, and a later activation makes a new
        // one.
        std::exchange(bar, nullptr)->Dispose();
    }
}

void Main::HoldWindow(SceneObject& window, Color backdrop, float fadeSeconds)
{
    // Switched on here as well as in `OnUpdate`, so that the window need not wait for the next
    // update to appear.
    WindowsRoot->SetActive(true);
    window.SetParent(WindowsRoot.Get());
    Tweens::Tint(Handle<Graphic>(WindowsRoot->Require<Image>()), backdrop, fadeSeconds);
}

void Main::DockRightTip(bool inBattle)
{
    // Kept even while the phone's placing takes precedence, so that closing the phone puts the
    // column where the current state wants it.
    m_IsRightTipInBattle = inBattle;
    PlaceRightTip();
}

void Main::DockRightTipInPhone(bool inPhone)
{
    m_IsRightTipInPhone = inPhone;
    PlaceRightTip();
}

void Main::PlaceRightTip()
{
    SceneObject& tips = RightTip->Object();
    Rect& rect = Rect::Of(tips);
    // Anchors and pivot share one corner, the bottom left in the phone and the top right
    // elsewhere, and the offsets below count from it. That is why the phone's offset is positive
    // and the others are negative.
    const Vec2 corner = m_IsRightTipInPhone ? Vec2{0, 0} : Vec2{1, 1};
    rect.SetAnchors(corner, corner);
    rect.SetPivot(corner);
    // Exactly one of the two layouts is on, as both would move the same tips.
    tips.Require<Column>().SetEnabled(!m_IsRightTipInPhone);
    tips.Require<Grid>().SetEnabled(m_IsRightTipInPhone);
    // In the phone, 410 units hold two tips of 145, while three would need 435. Scaled by 0.8, the
    // column covers 328.
    rect.SetWidth(m_IsRightTipInPhone ? RightTipInPhoneWidth : CurrencyTipSize.x);
    tips.SetLocalScale(m_IsRightTipInPhone ? RightTipInPhoneScale : 1.0f);
    RightTip->SetHeightLimit(m_IsRightTipInPhone ? CurrencyTipSize.y : 0);
    if (m_IsRightTipInPhone)
        rect.SetAnchoredPosition(RightTipInPhone);
    else
        rect.SetAnchoredPosition(m_IsRightTipInBattle ? RightTipInBattle : RightTipBesideChapter);
}

void Main::ShowCurrency(CurrencyType currencyType, Callback<CurrencyTipUISlot&> onLoad)
{
    const auto show = [this, currencyType, onLoad](const Asset<Template>& source) {
        // After a failed load `onLoad` does not run, so a caller must not count on an answer.
        if (!source)
            return;
        // Captures by reference, so it may be called only while `RequireSlot` runs and must not be
        // stored.
        const auto build = [&](SceneObject& container) -> UISlotBase& {
            Rect::Of(container).SetSize(CurrencyTipSize);
            auto& slot = container.Add<CurrencyTipUISlot>();
            slot.Value = Make<CurrencyTip>(source, container);
            slot.Value->Init(currencyType);
            return slot;
        };
        // Without a slot there is nothing to show, and `onLoad` is not called either.
        if (auto* slot = RightTip->RequireSlot<CurrencyTipUISlot>(currencyType, build)) {
            slot->Show();
            onLoad(*slot);
        }
    };
    Assets::LoadAsync<Template>("UI/CurrencyTip", {this, show});
}

void Main::ReceiveCurrencyDrops()
{
    const auto showTip = [this](CurrencyType type, SceneObject& drop, Callback<CurrencyDropTarget> answer) {
        const auto handOver = [&drop, answer](CurrencyTipUISlot& slot) {
            slot.AddDependence(drop);
            // Gives the drop the tip's icon as its target, along with the tip's own `Refresh` as a
            // callback.
            answer({slot.Value->Icon->Object(), {slot.Value.Get(), &CurrencyTip::Refresh}});
        };
        // Bound to the drop and not to the HUD, because the tip arrives later and `handOver` holds
        // a bare reference to the drop.
        ShowCurrency(type, {drop, handOver});
    };
    // There is one hook for all drops, so a HUD created later takes it over.
    CurrencyDrop::ShowCurrencyTip = {this, showTip};
}

} // namespace Gloamrun
