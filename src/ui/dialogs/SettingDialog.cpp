/*
 * Fills the game menu and the language chooser that opens from it. Init binds the volume controls,
 * hides the button group and then shows again only what suits the moment: a newer build, and
 * either the actions of a running level or those outside one. The battle clock is held from OnOpen
 * until OnDispose. The chooser keeps its selection to itself until it is confirmed, then closes
 * and leaves the switch to callbacks owned by the HUD; the menu rewrites its label on the
 * "ChangeLanguage" message.
 */
#include "ui/dialogs/SettingDialog.h"

#include "battle/core/TimeSystem.h"
#include "config/levels/LevelDataConfig.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "framework/audio/AudioComponent.h"
#include "framework/core/BuildConfiguration.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/settings/SettingComponent.h"
#include "game/CenterControlComponent.h"
#include "levels/goals/GoalComponent.h"
#include "online/TandrelSdk.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"
#include "ui/dialogs/FeedbackDialog.h"
#include "ui/dialogs/TipDialog.h"
#include "ui/hud/HUDComponent.h"
#include "ui/hud/Loading.h"
#include "ui/hud/Main.h"
#include "ui/hud/Observer.h"

namespace Gloamrun {

REGISTER_TYPES(SettingDialog, LanguageDialog);

namespace {

constexpr Color UsableLabel = Color::FromBytes(233, 229, 220);
constexpr Color LockedLabel = Color::FromBytes(141, 132, 119);
constexpr const char* CancelKey = "[SettingDialog.625fb26b4b3340f7872b411f401e754c]";

// A sound group and the keys of its stored volume and mute.
struct Channel {
    SoundModuleType Group;
    const char* VolumeKey;
    const char* MutedKey;
};

constexpr Channel MusicChannels[] = {{SoundModuleType::Music, SettingKey::MusicVolume, SettingKey::MusicMuted}};
// BindVolume reads the position and the mute from the first channel and writes to both, so one
// slider shows the volume of Sound and gives UISound the same.
constexpr Channel SoundChannels[] = {{SoundModuleType::Sound, SettingKey::SoundVolume, SettingKey::SoundMuted},
                                     {SoundModuleType::UISound, SettingKey::UISoundVolume, SettingKey::UISoundMuted}};

// A slider dragged to nothing mutes, and dragged up again unmutes.
void BindVolume(Handle<Slider> slider, Handle<Toggle> mute, std::span<const Channel> channels, AudioEnum sample)
{
    slider->SetValueSilently(Game::Setting->GetFloat(channels.front().VolumeKey));
    // The handlers copy the span but not the channels, so the array behind it must outlive the
    // widgets, as the constant arrays above do.
    slider->OnChanged.Add(mute, [=](float volume) {
        for (const Channel& channel : channels) {
            Game::Audio->SetVolume(channel.Group, volume);
            Game::Setting->SetFloat(channel.VolumeKey, volume);
        }
        Game::Setting->Save();
        PlayUISound(sample);
        // Comes after the new volume is stored, because the mute handler reads it back: dragging
        // from 0 to 0.4 stores 0.4 and switches the mute off, and the handler then sets 0.4, not
        // the old 0.
        mute->SetOn(volume == 0);
    });
    mute->OnChanged.Add(mute, [=](bool isMuted) {
        for (const Channel& channel : channels) {
            // Muting leaves the stored volume alone: with 0.6 stored, the group gets 0 now and 0.6
            // again when the mute is lifted.
            Game::Audio->SetVolume(channel.Group, isMuted ? 0 : Game::Setting->GetFloat(channel.VolumeKey));
            Game::Setting->SetBool(channel.MutedKey, isMuted);
        }
    });
    // Comes last, so that the handler is in place to silence the groups when a stored mute is
    // restored.
    mute->SetOn(Game::Setting->GetBool(channels.front().MutedKey));
}

void Offer(Handle<Button> button, bool isShown, Callback<> action)
{
    SetShown(button, isShown);
    BindButton(button, AudioEnum::UISound_StoreBtn, std::move(action));
}

} // namespace

void SettingDialog::Init()
{
    RegisterUIMessageReceiver("ChangeLanguage", {this, &SettingDialog::RefreshLanguage});
    BindClose(CloseBackground, AudioEnum::None);
    BindClose(Close);
    BindVolume(Music, MusicMute, MusicChannels, AudioEnum::None);
    BindVolume(Sound, SoundMute, SoundChannels, AudioEnum::UISound_Slider);

    const bool isInLevel = CenterControlComponent::IsInLevel;
    RefreshLanguage();
    CurrentLanguageLabel->SetColor(isInLevel ? LockedLabel : UsableLabel);
    LanguageButton->SetInteractable(!isInLevel);
    // A locked button says why, so that it does not look broken.
    SetShown(LanguageLocked, isInLevel);
    SetShown(LanguageLock, isInLevel);
    SetShown(LanguageIcon, !isInLevel);
    LanguageButton->OnClick.Add(this, [this] { OpenDialog<LanguageDialog>({this, &SettingDialog::StepBehind}); });
    Feedback->OnClick.Add(this, [this] {
        OpenDialog<FeedbackDialog>();
        Dispose();
    });

    // Has to run before the offers below, which switch single buttons back on; a button that is
    // not offered stays hidden.
    for (SceneObject* button : ButtonGroup->Children())
        button->SetActive(false);
    OfferNewVersion();
    if (isInLevel)
        OfferLevelActions();
    else
        OfferGameActions();
}

void SettingDialog::OnOpen()
{
    FadeIn();
    TimeSystem::Pause(ClockOwner::Settings);
}

void SettingDialog::OnDispose()
{
    TimeSystem::Resume(ClockOwner::Settings);
    Dialog::OnDispose();
}

// The menu's panel steps aside while the languages are chosen, so that one title shows at a time.
void SettingDialog::StepBehind(LanguageDialog& languages)
{
    SceneObject& panel = Object().At("Frame");
    panel.SetActive(false);
    languages.OnDisposeCallback.Add(this, [&panel] { panel.SetActive(true); });
}

void SettingDialog::RefreshLanguage()
{
    CurrentLanguageLabel->SetText(LocalizationComponent::GetLanguageLabel(Game::Localization->GetLanguage()));
}

void SettingDialog::OfferNewVersion()
{
    const BuildConfiguration& build = BuildConfiguration::Instance();
    NewVersion->Object().At("Label").Require<Label>().SetText(
        Localize("[SettingDialog.f4aba399483c1b9940f90170c619ac97]", OnlineVersion));
    // An empty version means no answer yet and is tested first, so the comparison gets only a
    // non-empty one. The static is read again on the click, so the box shows its value at that
    // moment.
    Offer(NewVersion, !OnlineVersion.empty() && !build.IsNewOrEqualThan(OnlineVersion),
          {this, [&build] {
               TipDialog::Show(
                   TipType::Tip,
                   Localize("[SettingDialog.7eff3179e5ef36a915d3e84855030c4a]", build.VersionCode(), OnlineVersion),
                   {{Localize("[SettingDialog.32ac152be1911e9360047dcb0898cf70]"),
                     {Game::CenterControl, &CenterControlComponent::GoToUpdate}},
                    {Localize(CancelKey)}});
           }});
}

void SettingDialog::OfferLevelActions()
{
    const LevelDataConfig* level = Game::Goal->LevelDataConfig;
    Offer(Observer, true, {this, [this] {
                               Dispose();
                               Game::MainHUD()->Observer->SetActive(true);
                           }});
    Offer(RestartLevel, level && level->LevelType != LevelType::TimeLimit, {this, [this] {
                                                                                Game::Goal->RestartLevel();
                                                                                Dispose();
                                                                            }});
    Offer(ExitLevel, UserData::Instance().AnalyzeData.GetBool("HasMotherBase"),
          {this, &SettingDialog::ConfirmExitLevel});
}

void SettingDialog::OfferGameActions()
{
    Offer(BindAccount, Tandrel::Sdk::Instance().Account().IsGuest(), {this, OnClickBind});
    Offer(ExitGame, true, {Game::CenterControl, &CenterControlComponent::SaveAndQuit});
}

// Leaving counts as a lost battle, so the player is asked first. The menu stays open behind the
// box: giving up disposes the menu here and the box then closes itself, while cancelling closes
// the box alone.
void SettingDialog::ConfirmExitLevel()
{
    const auto giveUp = [this] {
        Game::Goal->BattleFailed(Localize("[SettingDialog.b8c07b4ae75fdf815d34c8048fb4fe2e]"));
        Dispose();
    };
    TipDialog::Show(
        TipType::Warning, Localize("[SettingDialog.350ce86470e5c4a258455bc4a3608306]"),
        {{Localize("[SettingDialog.38cf16f2204ffab8a6e0187070558721]"), {this, giveUp}}, {Localize(CancelKey)}});
}

// The answer may arrive after the menu has closed, so the handlers are kept forever and touch
// nothing of the dialog. They are assigned, not added, so a second click replaces them, and they
// are in place before ShowBindAccount starts.
void SettingDialog::OnClickBind()
{
    Tandrel::AccountManager& account = Tandrel::Sdk::Instance().Account();
    account.OnLoginFailed = {Forever,
                             [](int, const std::string& message) { TipDialog::Show(TipType::Warning, message); }};
    account.OnLoginSuccess = {Forever,
                              [] { TipDialog::Show(TipType::Tip, Localize("[SettingDialog.BindAccount.Success]")); }};
    account.ShowBindAccount();
}

void LanguageDialog::Init()
{
    BindClose(CloseBackground, AudioEnum::None);
    BindClose(Close);
    BindButton(Confirm, AudioEnum::UISound_IronBtn, {this, &LanguageDialog::ApplySelection});
    m_Selection = Game::Localization->GetLanguage();
    for (const Language language : Game::Localization->SupportLanguages) {
        Toggle& choice = Make<Toggle>(LanguageButtonPrefab, ToggleGroup);
        choice.Object().Name = EnumName(language);
        choice.Object().At("Label").Require<Label>().SetText(LocalizationComponent::GetLanguageLabel(language));
        // Switching off leaves the selection alone, so the order in which two toggles report a
        // change does not matter: the off of the old language is ignored and the on of the new one
        // decides.
        choice.OnChanged.Add(this, [this, language](bool isOn) { m_Selection = isOn ? language : m_Selection; });
        if (language == m_Selection)
            choice.SetOn(true);
    }
}

// Chains three steps: show the cover, change the language, hide the cover. The dialog is disposed
// without waiting for them, so the selection is copied into the callback, and the HUD, not this
// dialog, owns both callbacks.
void LanguageDialog::ApplySelection()
{
    const auto uncover = [] { Game::HUD->Loading->Hide(LoadingStageType::Game); };
    const auto change = [selection = m_Selection, uncover] {
        Game::Localization->ChangeLanguage(selection, {Game::HUD, uncover});
    };
    Game::HUD->Loading->Show(LoadingStageType::Game, {Game::HUD, change});
    Dispose();
}

} // namespace Gloamrun
