/*
 * Runs the phone's desktop and the pages that open over it. RefreshDesktop draws a button for each
 * configured application, a tap loads the page asynchronously under LauncherRoot, and going home
 * or closing the phone clears whatever is there. OnInit enters the window in CenterControl, where
 * PageDialogParent looks it up. The badges are counted from CenterControl's application data each
 * time the desktop is drawn.
 */
#include "meta/phone/SmartPhoneWindow.h"

#include "config/ConfigComponent.h"
#include "engine/host/Host.h"
#include "framework/core/Log.h"
#include "game/CenterControlComponent.h"
#include "meta/phone/PhoneCallPanel.h"
#include "meta/store/WalletPanel.h"
#include "online/AnalyticsEvents.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"
#include "ui/dialogs/RegisterAccountDialog.h"
#include "ui/hud/HUDComponent.h"
#include "ui/hud/Main.h"

namespace Gloamrun {

REGISTER_TYPES(SmartPhoneWindow);

namespace {

constexpr int MaxBadgeCount = 99;
constexpr float HudButtonFadeSeconds = 0.2f;
constexpr int LowMemoryMegabytes = 4095;

const std::vector<ApplicationConfig>& Applications()
{
    return Game::Config->Get<SmartPhoneDatabase>()->ApplicationConfigs;
}

// Goes by the type, since a change of language may have replaced the configuration since the login.
int NotificationCountOf(ApplicationType type)
{
    for (const auto& [config, data] : Game::CenterControl->ApplicationDataDic) {
        if (config->Type == type)
            return data->NotificationCount();
    }
    // An application without data counts as 0, which hides its badge.
    return 0;
}

void ReportClick(const char* kind, const std::string& name)
{
    using enum guibuttonclickPara;
    Analytics::EventGameUIButtonClick({{buttontype, kind}, {buttonname, name}, {buttonresult, 1}});
}

Tween FadeHudButton(float alpha)
{
    WidgetGroup& group = Game::MainHUD()->SmartPhoneButton->Object().Require<WidgetGroup>();
    // Opening and closing in quick succession would otherwise leave two fades pulling at the same
    // alpha.
    Tweens::KillAll(group);
    return Tweens::Fade(group, alpha, HudButtonFadeSeconds);
}

} // namespace

void SmartPhoneWindow::OnInit()
{
    Game::CenterControl->SmartPhoneWindow = *this;
    CloseButton->OnClick.Add(this, [] { CloseWindows<SmartPhoneWindow>(); });
    HomeButton->OnClick.Add(this, &SmartPhoneWindow::GoHome);
    ProductRewardDialog::ShowDeliveries(*this);
}

void SmartPhoneWindow::OnShow(const std::any&)
{
    PlayUISound(AudioEnum::UISound_OpenPhone);
    Game::MainHUD()->DockRightTipInPhone(true);
    FadeHudButton(0);
    ReportClick("底部Button", "手机");
}

void SmartPhoneWindow::OnHide(const std::any&)
{
    ReleaseApplicationPanel();
    PlayUISound(AudioEnum::UISound_ClosePhone);
    Game::MainHUD()->DockRightTipInPhone(false);
    Game::MainHUD()->RefreshPhoneState();
    UserData::Instance().UserWorld.UpdateApplicationData();
    // The window may be disposed of only after the button has faded in again, 0.2 seconds after
    // the close.
    FadeHudButton(1).OnEnd(this, &SmartPhoneWindow::DisposeIfMemoryIsLow);
}

void SmartPhoneWindow::DisposeIfMemoryIsLow()
{
    // 4096 megabytes keep the window for the next opening, while 4095 or less give it up.
    if (Host::SystemMemory() > LowMemoryMegabytes)
        return;
    Dispose();
    Log::Info("内存小于4G，释放界面");
}

void SmartPhoneWindow::RefreshDesktop()
{
    // Every button is hidden first and DrawApplicationButton switches the configured ones on
    // again, so an application that has left the configuration leaves no button behind.
    for (int index = 0; index < Desktop->ChildCount(); ++index)
        Desktop->Child(index).SetActive(false);

    for (size_t index = 0; index < Applications().size(); ++index) {
        // Buttons are found by their index as a name. The first refresh creates "0", "1" and so
        // on, and later ones reuse them. A new button that was not named would be created again at
        // each refresh.
        const std::string name = std::to_string(index);
        SceneObject* button = Desktop->Find(name);
        if (!button) {
            button = &ApplicationBtnPrefab->Instantiate(Desktop.Get());
            button->Name = name;
        }
        DrawApplicationButton(*button, Applications()[index]);
    }

    // The flag goes up before the dialog opens. The name stays empty until the player has
    // registered, so a refresh in between would otherwise open a second dialog.
    if (UserData::Instance().PlayerName.empty() && !IsShowRegisterAccountDialog) {
        IsShowRegisterAccountDialog = true;
        Dialog::OpenDialogUnder<RegisterAccountDialog>(*DialogRoot);
    }
}

SceneObject& SmartPhoneWindow::PageDialogParent()
{
    // Dialogs placed under the phone's LauncherRoot go away together with the pages when these are
    // released. Without a phone window they go under the HUD.
    if (const Handle<SmartPhoneWindow>& phone = Game::CenterControl->SmartPhoneWindow)
        return *phone->LauncherRoot;
    return *Game::HUD->DialogRoot;
}

void SmartPhoneWindow::DrawApplicationButton(SceneObject& button, const ApplicationConfig& config)
{
    button.SetActive(true);
    button.At("Text").Require<Label>().SetKey(config.Name);
    button.At("Icon").Require<Image>().SetSprite(config.Icon);
    // Set and not Add, because the button is reused: handlers would pile up with each refresh and
    // one tap would open several pages. The configuration is captured as a copy, so the button
    // does not rely on the list staying in place.
    button.Require<Button>().OnClick.Set(this, [this, config] { OnApplicationTapped(config); });

    const int count = NotificationCountOf(config.Type);
    button.At("Tip").SetActive(count > 0);
    // The badge stops at the maximum: 150 notifications read 99.
    button.At("Tip/Count").Require<Label>().SetText(std::to_string(std::min(count, MaxBadgeCount)));
}

void SmartPhoneWindow::OnApplicationTapped(const ApplicationConfig& config)
{
    // The desktop is drawn again only after the page's Show, so the badges take in whatever that
    // changed.
    OpenPage(config, {this, [this](ApplicationBasePanel&) { RefreshDesktop(); }});
    ReportClick("手机应用按钮", GetApplicationDesc(config.Type));
}

void SmartPhoneWindow::ShowApplication(ApplicationType type, Callback<ApplicationBasePanel&> onShow)
{
    // A type that is not configured opens nothing, and onShow is then not called.
    for (const ApplicationConfig& config : Applications()) {
        if (config.Type == type)
            OpenPage(config, onShow);
    }
}

void SmartPhoneWindow::OpenPage(const ApplicationConfig& config, Callback<ApplicationBasePanel&> onShow)
{
    // An application without a prefab still has its button, but a tap on it opens no page and
    // onShow does not run.
    if (!config.Prefab)
        return;
    // Runs once the page has been created. The caller's callback comes after Init and Show, so it
    // receives a page that is already set up.
    const auto show = [onShow](ApplicationBasePanel& page) {
        page.Init();
        page.Show();
        onShow(page);
        PlayUISound(AudioEnum::UISound_ClickApp);
    };
    MakeAsync<ApplicationBasePanel>(config.Prefab.Address, LauncherRoot, {this, show});
}

void SmartPhoneWindow::GoHome()
{
    // The pages go first and the desktop is drawn last, so the badges are counted after the
    // application data has been updated.
    ReleaseApplicationPanel();
    UserData::Instance().UserWorld.UpdateApplicationData();
    RefreshDesktop();
    PlayUISound(AudioEnum::UISound_OpenTrend);
}

void SmartPhoneWindow::ReleaseApplicationPanel()
{
    for (int index = 0; index < LauncherRoot->ChildCount(); ++index) {
        SceneObject& child = LauncherRoot->Child(index);
        // A page is disposed of before it is destroyed, and a child already marked for destruction
        // is not disposed of twice. The loop counts upwards, so it needs Destroy to leave the
        // child in the list for now: if it were taken out at once, the next one would be skipped.
        if (auto* page = child.Get<ApplicationBasePanel>(); page && !child.IsDoomed())
            page->Dispose();
        child.Destroy();
    }
}

// OnApplicationTapped reports these names to analytics, so a changed name counts as another button
// there. A type without a case gives an empty name.
std::string SmartPhoneWindow::GetApplicationDesc(ApplicationType type)
{
    switch (type) {
    case ApplicationType::Vizar:
        return "社交网络";
    case ApplicationType::DailyQuest:
        return "每日任务";
    case ApplicationType::TessikComic:
        return "漫画";
    case ApplicationType::LeaderBoard:
        return "排行榜";
    case ApplicationType::Achievement:
        return "成就";
    case ApplicationType::Wallet:
        return "钱包";
    case ApplicationType::Credits:
        return "制作人员名单";
    case ApplicationType::Store:
        return "商店";
    case ApplicationType::CloudSave:
        return "云存档";
    default:
        return {};
    }
}

} // namespace Gloamrun
