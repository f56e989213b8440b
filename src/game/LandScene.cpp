#include "game/LandScene.h"

#include "engine/core/Crypto.h"
#include "framework/audio/AudioComponent.h"
#include "framework/core/Log.h"
#include "framework/debug/DebugComponent.h"
#include "framework/save/SaveComponent.h"
#include "framework/settings/SettingComponent.h"
#include "game/CenterControlComponent.h"
#include "game/RetryOrQuit.h"
#include "online/AnalyticsEvents.h"
#include "online/QuorvexCloudSave.h"
#include "online/TandrelSdk.h"
#include "player/UserData.h"
#include "player/UserDataFile.h"
#include "ui/core/Screens.h"
#include "ui/hud/HUDComponent.h"
#include "ui/hud/Loading.h"

namespace Gloamrun {

REGISTER_TYPES(LandScene);

namespace {

constexpr float MusicFadeSeconds = 2;
// As the cloud-save app shows it.
constexpr const char* UploadTimePattern = "yyyy/MM/dd H:mm";

Tandrel::AccountManager& Accounts()
{
    return Tandrel::Sdk::Instance().Account();
}

// Which of the player's files a message is about, since the save, the copy of its last upload and the cloud's may all
// be asked about in turn.
enum class SaveFile { Own, Copy, Cloud };

// Reading and writing back what a newer build saved would lose what only that build knows. But a flipped bit of the
// version looks the same, and the save may be whole: so beside quitting, the player may have it set aside, untouched,
// and go on without it as without a damaged save.
void AskAboutNewerSave(SaveFile file, Callback<> setAsideAndGoOn)
{
    constexpr const char* FileKeys[] = {"[CenterControlComponent.NewerSave.Own]",
                                        "[CenterControlComponent.NewerSave.Copy]",
                                        "[CenterControlComponent.NewerSave.Cloud]"};
    const auto goOn = [setAsideAndGoOn] { Game::HUD->Loading->Show(LoadingStageType::Game, setAsideAndGoOn); };
    const BtnItem quit{Localize("[CenterControlComponent.c3992269b4bced00356095dc9c5be6d2]"),
                       {Forever, FrameLoop::RequestQuit}};
    const BtnItem setAside{Localize("[CenterControlComponent.SetNewerSaveAside]"), {Game::CenterControl, goOn}};
    const std::string text =
        Localize("[CenterControlComponent.SaveFromNewerVersion]", Localize(FileKeys[static_cast<int>(file)]));
    TipDialog::Show(TipType::Warning, text, {quit, setAside});
    Game::HUD->Loading->Hide(LoadingStageType::Game);
}

// Nothing is known of what the file holds, so nothing may take its place: neither the copy of the last upload nor a new
// player, whose saves would go over it. The player may try again, or quit and leave it as it is.
void AskToReadAgain(Callback<> readAgain)
{
    const auto retry = [readAgain] { Game::HUD->Loading->Show(LoadingStageType::Game, readAgain); };
    AskRetryOrQuit(TipType::Warning, Localize("[CenterControlComponent.SaveCannotBeRead]"),
                   {Game::CenterControl, retry});
    Game::HUD->Loading->Hide(LoadingStageType::Game);
}

// The player hears once that the save was set aside, where it is and what play goes on from, before it does.
void TellOfSetAsideSave(const std::string& keptAs, const UserData* found, Callback<> goOn)
{
    const std::string path = Game::Save->DirPath() + keptAs;
    const std::string text = found ? Localize("[CenterControlComponent.SaveSetAsideForUpload]", path,
                                              found->CloudSaveTimes.ToString(UploadTimePattern))
                                   : Localize("[CenterControlComponent.SaveSetAsideForNewPlayer]", path);
    const auto onClosed = [goOn] { Game::HUD->Loading->Show(LoadingStageType::Game, goOn); };
    TipDialog::Show(TipType::Warning, text, Callback<>{Game::CenterControl, onClosed});
    Game::HUD->Loading->Hide(LoadingStageType::Game);
}

// The screen is gone by now, so what follows belongs to the central controller. `keptAs` names the player's own save
// if it has just been set aside.
void SeekForCloudSave(const std::string& accountId, const std::string& keptAs)
{
    const auto onComplete = [accountId, keptAs](std::shared_ptr<UserData> found) {
        Log::Info("{}", found ? "有云存档" : "没有云存档");
        const auto logIn = [accountId, found] {
            if (!found)
                UserData::Instance().PlayerId = accountId;
            Game::CenterControl->Login(found);
        };
        if (keptAs.empty())
            return logIn();
        TellOfSetAsideSave(keptAs, found.get(), {Game::CenterControl, logIn});
    };
    const Callback<> seekAgain{Game::CenterControl, [accountId, keptAs] { SeekForCloudSave(accountId, keptAs); }};
    const auto onNetworkError = [seekAgain] {
        const auto retry = [seekAgain] { Game::HUD->Loading->Show(LoadingStageType::Game, seekAgain); };
        AskRetryOrQuit(TipType::Warning, Localize("[CloudSave.NetworkErrorContent]"), {Game::CenterControl, retry});
        Game::HUD->Loading->Hide(LoadingStageType::Game);
    };
    Game::CenterControl->QuorvexCloudSave->CheckCloudSaveData(
        accountId, {Game::CenterControl, onComplete}, {Game::CenterControl, onNetworkError},
        {Game::CenterControl,
         [](Callback<> setAside, bool isDownload) {
             AskAboutNewerSave(isDownload ? SaveFile::Cloud : SaveFile::Copy, std::move(setAside));
         }},
        {Game::CenterControl, [seekAgain] { AskToReadAgain(seekAgain); }});
}

void FindPlayer(const std::string& accountId)
{
    SaveComponent::FileState state{};
    std::string keptAs;
    // Once it is set aside the save is missing, and the search goes on; where it could not be moved, it asks again.
    const auto setAside = [accountId] {
        UserDataFile::SetAsideNewer(accountId);
        FindPlayer(accountId);
    };
    if (std::shared_ptr<UserData> local = CenterControlComponent::LoadUserData(accountId, &state, &keptAs))
        Game::CenterControl->Login(std::move(local));
    else if (state == SaveComponent::FileState::Newer)
        AskAboutNewerSave(SaveFile::Own, {Game::CenterControl, setAside});
    else if (state == SaveComponent::FileState::Unreadable)
        AskToReadAgain({Game::CenterControl, [accountId] { FindPlayer(accountId); }});
    else
        SeekForCloudSave(accountId, keptAs);
}

// Only reads: a save that cannot be used is set aside when the player enters, who is told of it then.
std::string SavedNameOf(const std::string& accountId)
{
    const auto saved = UserData::IsValidPlayerId(accountId) ? UserDataFile::Load(accountId) : nullptr;
    return saved && saved->PlayerId == accountId && !saved->PlayerName.empty()
               ? saved->UserTitle.GetValue() + " " + saved->PlayerName
               : "";
}

} // namespace

void LandScene::OnStarted()
{
    Refresh();
    Game::Debugger->AddDebugButton("游客登录", {this, &LandScene::LogInAsGuest});
    Game::ReportInit(2, "进入主界面");
}

void LandScene::Refresh()
{
    Accounts().OnLoginSuccess = {this, &LandScene::OnLoginSuccess};
    Accounts().OnLoginFailed = {this, &LandScene::OnLoginFailed};
    BindLogin(TouristBtn, [] { Accounts().LoginSilently(); });
    BindLogin(AppleBtn, [] { Accounts().LoginSilently(); });
    BindLogin(SocialLoginBtn, [] { Accounts().ShowLoginPage(); });
    BindButton(Logout, AudioEnum::UISound_IronBtn, {this, &LandScene::LogOut});

    const std::optional<Tandrel::User> user = Accounts().CurrentUser();
    LoginGroup->SetActive(!user);
    SetShown(Enter, user.has_value());
    SetShown(Logout, user.has_value());
    PlayerName->SetText(user ? SavedNameOf(user->sdk_account_id) : "");
    if (user) {
        const auto enter = [this, user] {
            OnLoginSuccess(user->sdk_account_id, user->sdk_token, user->sdk_login_type);
        };
        BindButton(Enter, AudioEnum::UISound_IronBtn, {this, enter});
    } else {
        AskIfAccountsCannotBeRead();
    }
}

// The screen would look like a new device's, and a login would fail or make a new player in place of the device's own.
// Nothing is written over the file, so the player may try again, or quit and leave it as it is.
void LandScene::AskIfAccountsCannotBeRead()
{
    if (m_IsAskingToReadAccounts || !Accounts().CannotReadAccounts())
        return;
    m_IsAskingToReadAccounts = true;
    const auto retry = [this] {
        m_IsAskingToReadAccounts = false;
        Refresh();
    };
    AskRetryOrQuit(TipType::Warning, Localize("[LandScene.AccountsCannotBeRead]"), {this, retry});
}

void LandScene::BindLogin(Handle<Button> button, std::function<void()> startLogin)
{
    const auto onTap = [this, startLogin = std::move(startLogin)] {
        if (!std::exchange(m_IsLoggingIn, true))
            startLogin();
    };
    BindButton(button, AudioEnum::UISound_IronBtn, {this, onTap});
}

void LandScene::LogOut()
{
    Accounts().SwitchAccount();
    Refresh();
    Log::Info("清除唯一ID");
    Tandrel::Sdk::Instance().Analytics().SetUserId("");
}

void LandScene::LogInAsGuest()
{
    const std::string id = Game::Setting->GetString(SettingKey::TempAccount, "QuorvexAccount" + Crypto::NewGuid());
    OnLoginSuccess(id, "", "guest");
    Game::Setting->SetString(SettingKey::TempAccount, id);
    Game::Setting->Save();
}

void LandScene::OnLoginSuccess(const std::string& accountId, const std::string& /*token*/, const std::string& loginType)
{
    Log::Info("{} {}", accountId, loginType);
    Analytics::EventGameLogin({{gloginPara::username, accountId}, {gloginPara::logintype, loginType}});
    if (accountId.empty()) {
        m_IsLoggingIn = false;
        return;
    }
    if (!UserData::IsValidPlayerId(accountId))
        return OnLoginFailed(-1, "The account id cannot name a save.");
    if (std::exchange(m_HasLoggedIn, true))
        return;

    Game::Audio->Stop(SoundModuleType::Music, MusicFadeSeconds);
    const auto onCovered = [this, accountId] {
        OnLand();
        FindPlayer(accountId);
    };
    Game::HUD->Loading->Show(LoadingStageType::Game, {this, onCovered});
    Tandrel::Sdk::Instance().Analytics().SetUserId(accountId);
}

void LandScene::OnLoginFailed(int code, const std::string& message)
{
    Log::Error("{} {}", code, message);
    m_IsLoggingIn = false;
    AskIfAccountsCannotBeRead();
}

} // namespace Gloamrun
