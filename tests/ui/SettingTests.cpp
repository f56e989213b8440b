/*
 * Drives the settings dialog through its buttons and sliders and checks four things: which buttons
 * suit the place, how mute and volume interact, when an update is offered, and how the language is
 * changed. The dialog takes its circumstances from shared state such as the current goal, the
 * stored settings and the online version, so tests set these before opening it. Effects are then
 * read from the widgets, the audio groups, the stored settings and the time scale.
 */
#include "battle/core/TimeSystem.h"
#include "config/levels/ChapterDatabase.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "framework/audio/AudioComponent.h"
#include "framework/core/BuildConfiguration.h"
#include "framework/core/MessageComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/settings/SettingComponent.h"
#include "game/CenterControlComponent.h"
#include "game/support/HudTest.h"
#include "levels/goals/GoalComponent.h"
#include "ui/dialogs/SettingDialog.h"

namespace Testing {
namespace {

using namespace Gloamrun;

class Settings : public HudTest {
protected:
    // These two values are static and outlive the fixture; left as they are, they would leak a
    // level or an online version into the next test.
    ~Settings() override
    {
        CenterControlComponent::IsInLevel = false;
        SettingDialog::OnlineVersion.clear();
    }

    // Reads the volume in force in the audio component, which differs from the stored one while a
    // group is muted.
    static float Volume(SoundModuleType group) { return (*Game::Audio)[group]; }

    // The place-dependent buttons that show, in the order of the dialog.
    static std::vector<std::string> Offered()
    {
        std::vector<std::string> shown;
        for (const char* button : {"Observer", "RestartLevel", "ExitLevel", "ExitGame"}) {
            if (Shows(std::string("SettingDialog/") + button))
                shown.emplace_back(button);
        }
        return shown;
    }

    // A copy whose type the cases may change without touching the database.
    LevelDataConfig Level = *Config<ChapterDatabase>().FindLevelDataConfig(1);
};

TEST_F(Settings, OffersWhatSuitsThePlace)
{
    struct Case {
        bool IsInLevel;
        LevelType Type;
        bool HasBase;
        std::vector<std::string> Offered;
    };
    // Outside a level there is just the way out of the game. A main level with a base offers the
    // three level buttons, and a time limit level without a base keeps Observer alone.
    const Case cases[] = {
        {false, LevelType::Main, false, {"ExitGame"}},
        {true, LevelType::Main, true, {"Observer", "RestartLevel", "ExitLevel"}},
        {true, LevelType::TimeLimit, false, {"Observer"}},
    };
    Player().AnalyzeData.Enable = true;
    for (const Case& place : cases) {
        SCOPED_TRACE(testing::Message() << place.IsInLevel << " " << EnumName(place.Type) << " " << place.HasBase);
        // The whole situation is put in place before the dialog opens.
        CenterControlComponent::IsInLevel = place.IsInLevel;
        Level.LevelType = place.Type;
        Game::Goal->LevelDataConfig = &Level;
        Player().AnalyzeData.EventKey("HasMotherBase", place.HasBase);

        SettingDialog& dialog = Open<SettingDialog>();
        EXPECT_EQ(Offered(), place.Offered);
        EXPECT_EQ(dialog.LanguageButton->IsInteractable(), !place.IsInLevel);
        EXPECT_EQ(Shows("SettingDialog/LanguageLocked"), place.IsInLevel);
        EXPECT_TRUE(Shows("SettingDialog/Feedback"));
        // An open dialog halts game time, and the tap on Close lets it run again at once, before
        // the closing half second has passed.
        EXPECT_EQ(TimeSystem::TimeScale(), 0);
        Tap("SettingDialog/Close");
        EXPECT_EQ(TimeSystem::TimeScale(), 1);
        StepSeconds(0.5);
    }
}

TEST_F(Settings, AStoredMuteSilencesOnOpenAndASliderAtNothingMutes)
{
    Game::Setting->SetFloat(SettingKey::MusicVolume, 0.7f);
    Game::Setting->SetBool(SettingKey::MusicMuted, true);
    SettingDialog& dialog = Open<SettingDialog>();
    // Muting keeps the slider at its stored 0.7 while the audible volume is 0, so unmuting has a
    // value to return to.
    EXPECT_FLOAT_EQ(dialog.Music->Value(), 0.7f);
    EXPECT_TRUE(dialog.MusicMute->IsOn());
    EXPECT_EQ(Volume(SoundModuleType::Music), 0);

    Tap("MusicRow/Mute");
    EXPECT_FLOAT_EQ(Volume(SoundModuleType::Music), 0.7f);
    EXPECT_FALSE(Game::Setting->GetBool(SettingKey::MusicMuted));

    // Pulling the slider to 0 switches the mute on and stores it; moving it up to 0.4 switches the
    // mute off again.
    dialog.Sound->SetValue(0);
    EXPECT_TRUE(dialog.SoundMute->IsOn());
    EXPECT_TRUE(Game::Setting->GetBool(SettingKey::UISoundMuted));
    dialog.Sound->SetValue(0.4f);
    EXPECT_FALSE(dialog.SoundMute->IsOn());
    Tap("SoundRow/Mute");
    EXPECT_EQ(Volume(SoundModuleType::Sound), 0);
    // One row governs two audio groups, Sound and UISound, so both must fall silent and both must
    // come back at 0.4.
    EXPECT_EQ(Volume(SoundModuleType::UISound), 0);
    Tap("SoundRow/Mute");
    EXPECT_FLOAT_EQ(Volume(SoundModuleType::Sound), 0.4f);
    EXPECT_FLOAT_EQ(Volume(SoundModuleType::UISound), 0.4f);
    EXPECT_FLOAT_EQ(Game::Setting->GetFloat(SettingKey::UISoundVolume), 0.4f);
}

TEST_F(Settings, OffersOnlyANewerVersion)
{
    const std::string build = BuildConfiguration::Instance().VersionCode();
    // No known version, the same version and an older one offer nothing; 99.0.0 is the newer case.
    // It has to stay last, because the dialog opened after the loop still uses it.
    for (const std::string& online : {std::string(), build, std::string("0.0.1"), std::string("99.0.0")}) {
        SCOPED_TRACE(online);
        SettingDialog::OnlineVersion = online;
        Open<SettingDialog>();
        EXPECT_EQ(Shows("SettingDialog/NewVersion"), online == "99.0.0");
        Tap("SettingDialog/Close");
        StepSeconds(0.5);
    }
    Open<SettingDialog>();
    EXPECT_NE(TextOf("NewVersion/Label").find("99.0.0"), std::string::npos);
    Tap("SettingDialog/NewVersion");
    StepSeconds(0.5);
    // The button first asks in a tip dialog.
    EXPECT_TRUE(Shows("TipDialog/Button1"));
}

TEST_F(Settings, TheLanguageChangesBehindTheCoverAndTheLabelFollows)
{
    Open<SettingDialog>();
    Tap("SettingDialog/LanguageButton");
    StepSeconds(0.5);
    // The settings step aside while the language dialog is open and return when it is closed
    // without a choice.
    EXPECT_FALSE(Shows("SettingDialog/Title"));
    Tap("LanguageDialog/Close");
    StepSeconds(0.5);
    EXPECT_TRUE(Shows("SettingDialog/Title"));
    Tap("SettingDialog/LanguageButton");
    StepSeconds(0.5);
    Tap("LanguageDialog/ChineseSimplified");
    Tap("LanguageDialog/Confirm");
    // Confirming plays a cover over the change, so the test waits well beyond the usual half
    // second.
    StepSeconds(3);
    EXPECT_EQ(Game::Localization->GetLanguage(), Language::ChineseSimplified);
    EXPECT_FALSE(Shows("LanguageDialog"));
    // The game's start-up tells every screen of the change.
    Game::Message->SendUIMessage(MessageKey::ChangeLanguage, Language::ChineseSimplified);
    EXPECT_EQ(TextOf("SettingDialog/CurrentLanguageLabel"), "简体中文");
    Photograph("SettingsInChinese");
}

} // namespace
} // namespace Testing
