/*
 * Runs the login screen and hands the player over to the game. Refresh sets up the buttons to
 * match the account state, offering either the logins or Enter and Logout, and runs again after a
 * logout or a retry. The logins, the guest button and Enter meet in OnLoginSuccess, which lets one
 * login through, covers the screen and starts the search for the player. Two flags guard the way:
 * one admits a single login attempt at a time, the other a single entry.
 */
#include "game/LandScene.h"

#include "engine/core/Crypto.h"
#include "engine/host/DataFolder.h"
#include "framework/audio/AudioComponent.h"
#include "framework/core/Log.h"
#include "framework/debug/DebugComponent.h"
#include "framework/save/SaveComponent.h"
#include "framework/settings/SettingComponent.h"
#include "game/AccountStoreRecovery.h"
#include "game/CenterControlComponent.h"
#include "game/PlayerSearch.h"
#include "game/RetryOrQuit.h"
#include "online/AnalyticsEvents.h"
#include "online/QuorvexCloudSave.h"
#include "online/TandrelSdk.h"
#include "online/local/LocalAccounts.h"
#include "player/UserData.h"
#include "player/UserDataFile.h"
#include "ui/core/Screens.h"
#include "ui/hud/HUDComponent.h"
#include "ui/hud/Loading.h"

namespace Gloamrun {

REGISTER_TYPES(LandScene);

namespace {

constexpr float MusicFadeSeconds = 2;

Tandrel::AccountManager& Accounts()
{
    return Tandrel::Sdk::Instance().Account();
}

// Only reads: a save that cannot be used is set aside when the player enters, who is told of it then.
std::string SavedNameOf(const std::string& accountId)
{
    // The id is checked before it is used to load a file. A save that is missing, belongs to
    // another id or has no name gives an empty string, so no lone title is shown.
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

// Can be repeated, since it sets handlers, buttons and visibility anew from the current account.
void LandScene::Refresh()
{
    MakeLostAccountStoreAgain();
    // Set before the login buttons are bound, so an answer finds its handler.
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
        // Captures the user by value, as the local is gone when the button is tapped. Entering
        // with a known account takes the same path as a fresh login.
        const auto enter = [this, user] {
            OnLoginSuccess(user->sdk_account_id, user->sdk_token, user->sdk_login_type);
        };
        BindButton(Enter, AudioEnum::UISound_IronBtn, {this, enter});
    } else {
        TellIfAccountsCannotBeUsed();
    }
}

// The screen would look like a new device's, and a login would fail or make a new player in place of the device's own.
// Nothing is written over what stands there, so the player may try again, or quit and see to it.
void LandScene::TellIfAccountsCannotBeUsed()
{
    // A failed login can lead here while the question is still open; the flag keeps a second
    // dialog from being stacked on it.
    if (m_IsAskingAboutAccounts)
        return;
    std::string text;
    switch (LocalAccounts::ReadStore()) {
    // Still damaged, the store could not be made again; the retry tries again.
    case LocalAccounts::Store::Damaged:
    case LocalAccounts::Store::CannotBeRead:
        text = Localize("[LandScene.AccountsCannotBeRead]");
        break;
    case LocalAccounts::Store::NoFile:
        text = Localize("[LandScene.AccountsAreNoFile]", DataFolder::Path().string());
        break;
    case LocalAccounts::Store::Usable:
    case LocalAccounts::Store::Missing:
        return;
    }
    m_IsAskingAboutAccounts = true;
    const auto retry = [this] {
        // Cleared before Refresh, which may come back to this method and must be able to ask again
        // if the accounts still cannot be used.
        m_IsAskingAboutAccounts = false;
        Refresh();
    };
    AskRetryOrQuit(TipType::Warning, text, {this, retry});
}

// The login buttons share m_IsLoggingIn, so a second tap, even on another button, does nothing
// while an attempt is running. A failure or an empty account id frees them again.
void LandScene::BindLogin(Handle<Button> button, std::function<void()> startLogin)
{
    const auto onTap = [this, startLogin = std::move(startLogin)] {
        if (!std::exchange(m_IsLoggingIn, true))
            startLogin();
    };
    BindButton(button, AudioEnum::UISound_IronBtn, {this, onTap});
}

// The account is switched before Refresh, which reads the current user to decide what to show. The
// analytics id is emptied so that later events are not counted for the old account.
void LandScene::LogOut()
{
    Accounts().SwitchAccount();
    Refresh();
    Log::Info("清除唯一ID");
    Tandrel::Sdk::Instance().Analytics().SetUserId("");
}

void LandScene::LogInAsGuest()
{
    // A new id is made up on each call but used only if none is stored, so a guest comes back to
    // the same account.
    const std::string id = Game::Setting->GetString(SettingKey::TempAccount, "QuorvexAccount" + Crypto::NewGuid());
    OnLoginSuccess(id, "", "guest");
    Game::Setting->SetString(SettingKey::TempAccount, id);
    Game::Setting->Save();
}

// An empty id ends the attempt quietly and leaves the player on this screen. An id that cannot
// name a save is treated as a failed login, because the search that follows needs one.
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
    // The flag is not cleared in this class, so a second success, such as from a double tap on
    // Enter, does not start a second search.
    if (std::exchange(m_HasLoggedIn, true))
        return;

    Game::Audio->Stop(SoundModuleType::Music, MusicFadeSeconds);
    // Runs once the loading screen covers this one, so the player does not see the screen go. The
    // id is captured by value because the caller's string may be gone by then.
    const auto onCovered = [this, accountId] {
        OnLand();
        // The screen is gone by now, so the search belongs to the central controller.
        StartRoutine(Game::CenterControl, FindPlayer(accountId));
    };
    Game::HUD->Loading->Show(LoadingStageType::Game, {this, onCovered});
    Tandrel::Sdk::Instance().Analytics().SetUserId(accountId);
}

void LandScene::OnLoginFailed(int code, const std::string& message)
{
    Log::Error("{} {}", code, message);
    // Frees the login buttons for another try. The check after it tells the player if the stored
    // accounts are what stands in the way.
    m_IsLoggingIn = false;
    TellIfAccountsCannotBeUsed();
}

} // namespace Gloamrun
