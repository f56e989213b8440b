// The central controller's way from a successful login to the player's first scene.

#include "battle/core/BattleWorld.h"
#include "battle/core/LevelSystem.h"
#include "config/ConfigComponent.h"
#include "config/levels/ChapterDatabase.h"
#include "config/phone/SmartPhoneDatabase.h"
#include "engine/sequencer/Sequencer.h"
#include "framework/audio/AudioComponent.h"
#include "framework/core/BuildConfiguration.h"
#include "framework/core/Log.h"
#include "framework/core/MessageComponent.h"
#include "game/CenterControlComponent.h"
#include "game/DebugTools.h"
#include "game/LevelScene.h"
#include "game/SpawnQuad.h"
#include "levels/goals/GoalComponent.h"
#include "meta/phone/SmartPhoneWindow.h"
#include "meta/store/WalletPanel.h"
#include "online/AdsComponent.h"
#include "online/OnlineSettings.h"
#include "online/ServerComponent.h"
#include "online/TandrelGameInit.h"
#include "online/TandrelSdk.h"
#include "player/PlayerEvents.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"
#include "ui/hud/HUDComponent.h"
#include "ui/hud/Loading.h"
#include "ui/hud/Main.h"

namespace Gloamrun {
namespace {

constexpr float OpeningDelaySeconds = 0.1f;
constexpr float PrisonCameraSize = 11;

// Turns the callback of InstantiateAsync into something that a routine can await.
Completion<SceneObject*> Instantiating(const std::string& address)
{
    return Completion<SceneObject*>([&](Callback<SceneObject*> done) { InstantiateAsync(address, nullptr, done); });
}

// Spending is no setback for a quest to earn.
void ReportEarnings(UserData& player, CurrencyType currency, const char* questKey)
{
    // The amount is capped before the cast, since converting a double beyond the range of int is
    // undefined: 3,000,000,000 is reported as 2,147,483,647. The cast drops fractions, so 0.9 is
    // reported as 0.
    const auto onChanged = [&player, questKey](double amount) {
        if (amount > 0)
            player.UserWorld.DailyQuest.Event(questKey, static_cast<int>(std::min<double>(amount, INT32_MAX)));
    };
    player.SetCurrencyValueChangedAction(currency, {Forever, onChanged});
}

// The record keeps these handlers, so they cannot outlive it.
void ListenTo(UserData& player)
{
    // Both materials report under the same key, so earning either one advances the same quests.
    ReportEarnings(player, CurrencyType::BiologicalMaterial, "MatEarn");
    ReportEarnings(player, CurrencyType::BuildingMaterial, "MatEarn");
    ReportEarnings(player, CurrencyType::Stardust, "StarDustEarn");
    ReportEarnings(player, CurrencyType::Money, "MoneyEarn");

    // Unlike the earnings above, each change is passed on whatever its sign, so spending diamonds
    // sends the message too.
    const auto onDiamonds = [](double amount) { Game::Message->SendUIMessage(MessageKey::UpdateDiamond, amount); };
    player.SetCurrencyValueChangedAction(CurrencyType::Diamond, {Game::Message, onDiamonds});

    const auto onHonor = [](int honor) { PlayerEvents::ScoreReached("HonorLevel LeaderBoard", std::to_string(honor)); };
    player.AnalyzeData.AddModifyEvent(AnalyzeData::HonorKey, Callback<const int&>{Forever, onHonor});
    player.OnGetItem.Add(Forever, [&player] { player.AnalyzeData.EventKey("GetItems", 1); });
}

void IntroduceToAnalytics(const UserData& player)
{
    Tandrel::AnalyticsLog& log = Tandrel::Sdk::Instance().Analytics();
    log.SetHeader("app_id", OnlineSettings::Read().Publisher.AppId);
    // The headers hold the values as they are at login; a later rise of MaxLevelOrder does not
    // change the level set here.
    log.SetHeader("sdk_open_id", player.PlayerId);
    log.SetHeader("level", std::to_string(player.MaxLevelOrder));
    Log::Debug("The publisher's analytics log is there.");
}

// Gives a pointer into the player's world, valid no longer than that world. Null means that the
// app has no data, and LoadSmartPhoneApplicationData then leaves it out of the list. A new
// application type needs a case here, or its app is left out as well.
IApplicationData* DataOf(ApplicationType type, UserWorld& world)
{
    switch (type) {
    case ApplicationType::None:
        return nullptr;
    case ApplicationType::Vizar:
        return &world.SocialNetwork;
    case ApplicationType::DailyQuest:
        return &world.DailyQuest;
    case ApplicationType::TessikComic:
        return &world.TessikComics;
    case ApplicationType::LeaderBoard:
        return &world.LeaderBoard;
    case ApplicationType::Achievement:
        return &world.Achievement;
    case ApplicationType::Wallet:
        return &world.Wallet;
    case ApplicationType::Credits:
        return &world.Credits;
    case ApplicationType::Store:
        return &world.Store;
    case ApplicationType::CloudSave:
        return &world.CloudSave;
    }
    return nullptr;
}

void StartLevelOfFirstChapter(int index, LevelSystem::StartLevelEvent event)
{
    // Both lookups use at(), so an index outside the configuration throws instead of reading past
    // the end.
    const LevelDataConfig& level = Game::Config->Get<ChapterDatabase>()->ChapterConfigs.at(0).Levels.at(index);
    Game::CenterControl->SetLevelMapVisible(false);
    BattleWorld().System<LevelSystem>().StartLevel(level, std::move(event), "normal");
}

} // namespace

// Installs the record, brings it up to date, attaches its listeners and then starts EnterGame. The
// order matters: everything after Load reads the player through UserData::Instance, and EnterGame
// goes on by itself while the HUD and the scenes load, so Login can return before the player is in
// one.
void CenterControlComponent::Login(std::shared_ptr<UserData> userData)
{
    UserData::Load(std::move(userData));
    UserData& player = UserData::Instance();
    // Taken before the steps below can save and so move LastSaveTime. NextFlowchart measures the
    // time away from this copy.
    m_LastSaveTimeAtLogin = player.LastSaveTime;
    player.InitData();
    player.Update();
    player.IncrementalUpdateSkinData();
    StartRoutine(this, DailyReset::TimeCheck());
    Log::Debug("{}", player.PlayerId);

    if (player.Rds)
        Game::Ads->RemoveAds();
    // A record without any story gets the first one of the first chapter, so there is always one
    // to begin with.
    if (player.MainStoryDetails.empty())
        player.UnlockMainStory(Game::Config->Get<ChapterDatabase>()->ChapterStories.at(0).MainStories.at(0).Id);
    // Attached after InitData and Update, so that on a freshly loaded record their changes are not
    // counted as earnings.
    ListenTo(player);
    LoadSmartPhoneApplicationData();
    StartRoutine(this, EnterGame());

    IntroduceToAnalytics(player);
    Log::Debug("Debuger button init");
    if (BuildConfiguration::Instance().BuildForTest)
        AddDebugTools();
}

void CenterControlComponent::LoadSmartPhoneApplicationData()
{
    // Emptied first, because a change of language calls this again and would otherwise list each
    // app twice. The entries point into the configuration and the current record, so the list must
    // be rebuilt whenever the record is replaced.
    ApplicationDataDic.clear();
    for (const ApplicationConfig& app : Game::Config->Get<SmartPhoneDatabase>()->ApplicationConfigs) {
        if (IApplicationData* data = DataOf(app.Type, UserData::Instance().UserWorld))
            ApplicationDataDic.emplace_back(&app, data);
    }
}

void CenterControlComponent::SetLevelMapVisible(bool visible)
{
    // Nothing to show or hide until EnterGame has made the level map.
    if (!LevelScene)
        return;
    LevelScene->Object().SetActive(visible);
    if (visible)
        LevelScene->OnEnter();
    else
        LevelScene->Clear();
}

Routine CenterControlComponent::EnterGame()
{
    // The HUD must be complete before anything below runs: UserDataLoad uses it without a check,
    // and CanSave promises that it exists.
    co_await Completion<>([](Callback<> done) { Game::HUD->InstantiateMainHud(done); });
    CanSave = true;
    TandrelGameInit::AgeLimitShouldPopup();

    const Handle<SceneObject> levelMap = co_await Instantiating("Scene/Level/LevelMap");
    LevelScene = levelMap->Require<Gloamrun::LevelScene>();
    // The map is hidden at once, so that it does not show behind the opening or the first scene.
    SetLevelMapVisible(false);

    if (!UserData::Instance().HasSawOpening)
        co_await PlayOpening();
    NextFlowchart();
}

Routine CenterControlComponent::PlayOpening()
{
    Game::Audio->PlaySound(SoundModuleType::Music, AudioEnum::Music_MotherBase);
    const Handle<SceneObject> opening = co_await Instantiating("Story/Opening");
    Sequencer& cutScene = opening->At("Opening").Require<Sequencer>();
    Loading& cover = *Game::HUD->Loading;
    // Waits until the cover has gone before playing, so that the start of the cut scene is not
    // hidden behind it.
    co_await Completion<>([&](Callback<> done) { cover.DelayHide(LoadingStageType::Game, OpeningDelaySeconds, done); });

    cutScene.Play();
    BindButton(cutScene.Object().At("Canvas/Skip").Require<Button>(), AudioEnum::UISound_IronBtn,
               {&cutScene, &Sequencer::Stop});
    co_await Completion<>([&](Callback<> done) { cutScene.Stopped.Add(done); });

    // Set after the cut scene has stopped and not when it starts, so a player who quits halfway
    // sees it again at the next login.
    UserData::Instance().HasSawOpening = true;
    // The cover closes before the opening is destroyed, which keeps the empty scene out of sight.
    co_await Completion<>([&](Callback<> done) { cover.Show(LoadingStageType::Map, done); });
    opening->Destroy();
}

void CenterControlComponent::UserDataLoad()
{
    UserData& player = UserData::Instance();
    // The achievements are generated before the apps are updated, and the HUD is told after both,
    // so it reads finished data.
    player.UserWorld.Achievement.GenerateData();
    player.UserWorld.UpdateApplicationData();
    Game::MainHUD()->OnUserDataLoad();
    // Applies the limits, and tells the HUD's bars.
    for (const CurrencyType currency : {CurrencyType::Energy, CurrencyType::Blood, CurrencyType::Brain})
        player.AddCurrency(currency, 0);
    Game::MainHUD()->RefreshTeam(player.GetSelectTeam());
}

// The cover stays closed until the scene that is entered here opens it.
void CenterControlComponent::NextFlowchart()
{
    UserDataLoad();
    const UserData& player = UserData::Instance();
    // Three ways lead on from here. Without EscapePrison the prison level starts; with it, a
    // player who has the base and its leader building enters the base; one who has escaped but
    // lacks either starts the first level. Only the way into the base offers the offline and
    // attendance rewards.
    if (!player.AnalyzeData.GetBool("EscapePrison")) {
        const auto moveIn = [] { SpawnQuad::Instance().SetVirtualCameraOrthographicSize(PrisonCameraSize); };
        StartLevelOfFirstChapter(GoalComponent::PrisonLevelId, {.OnLoadComplete = {this, moveIn}});
    } else if (player.AnalyzeData.GetBool("HasMotherBase") &&
               player.IsAreaEnabled(MotherBaseAreaSwitchType::LeaderBuilding)) {
        BattleWorld().System<LevelSystem>().EnterMotherBase(nullptr);
        // A new day's quests have been saved by now, which has moved the record's own time.
        StartRoutine(this, HandleOfflineReward(m_LastSaveTimeAtLogin));
        StartRoutine(this, HandleAttendance());
        Game::Audio->PlaySound(SoundModuleType::Music, AudioEnum::Music_MotherBase);
    } else {
        StartLevelOfFirstChapter(GoalComponent::FirstLevelId, {});
    }
}

// Daily rewards go by network time, so that turning the device's clock earns nothing.
Routine CenterControlComponent::HandleAttendance()
{
    co_await Until([] { return Game::Server->HasSynchronizeWebTime(); });
    Wallet& wallet = UserData::Instance().UserWorld.Wallet;
    // Brings the claim flag up to date before it is read below. A level may also have begun during
    // the wait, and then no window opens over it.
    wallet.UpdateData();
    if (IsInLevel || !wallet.CanClaimAttendanceReward)
        co_return;
    const auto pressAttendance = [](WalletPanel& wallet) { wallet.Attendance->Press(); };
    // Each step waits for the one before: the phone opens, its desktop is refreshed, the wallet
    // panel is shown, and only then is its attendance button pressed for the player.
    Windows::OpenWindowsAsync<Gloamrun::SmartPhoneWindow>(
        {this, [this, pressAttendance](Gloamrun::SmartPhoneWindow& phone) {
             phone.RefreshDesktop();
             phone.ShowApplicationPanel<WalletPanel>({this, pressAttendance});
         }});
}

} // namespace Gloamrun
