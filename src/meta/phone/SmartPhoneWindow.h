#pragma once

#include "config/phone/SmartPhoneDatabase.h"
#include "ui/core/ApplicationPanel.h"
#include "ui/core/Windows.h"

#include <concepts>

namespace Gloamrun {

class AchievementPanel;
class CreditsPanel;
class DailyQuestPanel;
class LeaderBoardPanel;
class PhoneCallPanel;
class SocialNetworkPanel;
class TessikComicsPanel;
class WalletPanel;

// The player's phone: a desktop of apps, each with a badge that counts what is new in it, and the story's calls.
class SmartPhoneWindow : public Windows {
public:
    // Hidden unless a call runs.
    Handle<Gloamrun::PhoneCallPanel> PhoneCallPanel;
    Handle<Button> CloseButton;
    Handle<Button> HomeButton;
    // The parent of open pages, and of the dialogs that close with them.
    Handle<SceneObject> LauncherRoot;
    Handle<SceneObject> DialogRoot;
    Handle<SceneObject> Desktop;
    Asset<Template> ApplicationBtnPrefab;
    FIELDS_AFTER(Windows, PhoneCallPanel, CloseButton, HomeButton, LauncherRoot, DialogRoot, Desktop,
                 ApplicationBtnPrefab)

    bool IsShowRegisterAccountDialog = false;

    // Whoever opens the phone calls this. It also asks a player without a name for one.
    void RefreshDesktop();

    // Opens the app whose page is a `T`, on a later frame.
    template <class T>
    void ShowApplicationPanel(Callback<T&> onShow = {})
    {
        const auto typed = [onShow](ApplicationBasePanel& page) { onShow(dynamic_cast<T&>(page)); };
        ShowApplication(ApplicationOf<T>(), {onShow.GetOwner(), typed});
    }

    void ReleaseApplicationPanel();

    // Where a page opens its dialogs: over the open page, so that they close with the phone, or over the game when
    // no phone is up.
    static SceneObject& PageDialogParent();

    // The app's name in analytics events.
    static std::string GetApplicationDesc(ApplicationType type);

private:
    template <class T>
    static constexpr ApplicationType ApplicationOf()
    {
        return std::same_as<T, AchievementPanel>     ? ApplicationType::Achievement
               : std::same_as<T, CreditsPanel>       ? ApplicationType::Credits
               : std::same_as<T, DailyQuestPanel>    ? ApplicationType::DailyQuest
               : std::same_as<T, TessikComicsPanel>  ? ApplicationType::TessikComic
               : std::same_as<T, LeaderBoardPanel>   ? ApplicationType::LeaderBoard
               : std::same_as<T, SocialNetworkPanel> ? ApplicationType::Vizar
               : std::same_as<T, WalletPanel>        ? ApplicationType::Wallet
                                                     : ApplicationType::None;
    }

    void OnInit() override;
    void OnShow(const std::any& userData) override;
    void OnHide(const std::any& userData) override;

    void DrawApplicationButton(SceneObject& button, const ApplicationConfig& config);
    void OnApplicationTapped(const ApplicationConfig& config);
    void ShowApplication(ApplicationType type, Callback<ApplicationBasePanel&> onShow);
    void OpenPage(const ApplicationConfig& config, Callback<ApplicationBasePanel&> onShow);
    void GoHome();
    void DisposeIfMemoryIsLow();
};

} // namespace Gloamrun
