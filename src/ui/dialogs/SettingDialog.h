#pragma once

#include "framework/localization/Language.h"
#include "ui/core/Dialog.h"

namespace Engine {
class Slider;
}

namespace Gloamrun {

class LanguageDialog;

// The game's menu. The battle stands still while it is open.
class SettingDialog : public Dialog {
public:
    // The latest version that the game's server knows of; empty until it has answered.
    static inline std::string OnlineVersion;

    Handle<Slider> Music;
    Handle<Toggle> MusicMute;
    Handle<Slider> Sound;
    Handle<Toggle> SoundMute;
    Handle<Button> LanguageButton;
    Handle<Label> CurrentLanguageLabel;
    Handle<Image> LanguageIcon;
    Handle<Image> LanguageLock;
    Handle<Label> LanguageLocked;
    // The buttons that depend on where the player is.
    Handle<SceneObject> ButtonGroup;
    Handle<Button> Feedback;
    Handle<Button> Observer;
    Handle<Button> BindAccount;
    Handle<Button> RestartLevel;
    Handle<Button> ExitLevel;
    Handle<Button> ExitGame;
    Handle<Button> NewVersion;
    Handle<Button> CloseBackground;
    Handle<Button> Close;
    FIELDS(Music, MusicMute, Sound, SoundMute, LanguageButton, CurrentLanguageLabel, LanguageIcon, LanguageLock,
           LanguageLocked, ButtonGroup, Feedback, Observer, BindAccount, RestartLevel, ExitLevel, ExitGame, NewVersion,
           CloseBackground, Close)

    void Init();
    void RefreshLanguage();
    // Lets a guest bind the account to a real one.
    static void OnClickBind();

private:
    void OnOpen() override;
    void OnDispose() override;
    void OfferNewVersion();
    void OfferLevelActions();
    void OfferGameActions();
    void ConfirmExitLevel();
    void StepBehind(LanguageDialog& languages);
};

// Switches the language under the loading cover.
class LanguageDialog : public Dialog {
public:
    Handle<SceneObject> ToggleGroup;
    Handle<Button> Confirm;
    Asset<Template> LanguageButtonPrefab;
    Handle<Button> CloseBackground;
    Handle<Button> Close;
    FIELDS(ToggleGroup, Confirm, LanguageButtonPrefab, CloseBackground, Close)

    void Init();

private:
    void OnOpen() override { FadeIn(); }
    void ApplySelection();

    Language m_Selection{};
};

} // namespace Gloamrun
