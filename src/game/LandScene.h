#pragma once

#include "ui/core/WidgetTypes.h"

namespace Gloamrun {

// The login screen. It gets an account from the account service, and hands the central controller that account's local
// save, or else its cloud save, or else a new player.
class LandScene : public Component {
public:
    Handle<Label> PlayerName;
    Handle<Button> Enter;
    Handle<Button> Logout;
    Handle<SceneObject> LoginGroup;
    Handle<Button> TouristBtn;
    Handle<Button> AppleBtn;
    Handle<Button> SocialLoginBtn;
    FIELDS(PlayerName, Enter, Logout, LoginGroup, TouristBtn, AppleBtn, SocialLoginBtn)

    // A login has succeeded and the cover has closed over the screen.
    Signal<> OnLand;

    void Refresh();
    void OnLoginSuccess(const std::string& accountId, const std::string& token, const std::string& loginType);
    void OnLoginFailed(int code, const std::string& message);

private:
    void OnStarted() override;
    void BindLogin(Handle<Button> button, std::function<void()> startLogin);
    void LogOut();
    void LogInAsGuest();
    void TellIfAccountsCannotBeUsed();

    bool m_IsLoggingIn = false;
    bool m_HasLoggedIn = false;
    bool m_IsAskingAboutAccounts = false;
};

} // namespace Gloamrun
