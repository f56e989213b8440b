// The start sequence.

#include "engine/host/Host.h"
#include "framework/audio/AudioComponent.h"
#include "framework/core/BuildConfiguration.h"
#include "framework/core/Log.h"
#include "framework/core/MessageComponent.h"
#include "framework/core/Registry.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/settings/SettingComponent.h"
#include "framework/utility/Platform.h"
#include "game/Game.h"
#include "online/AnalyticsEvents.h"
#include "online/Device.h"
#include "online/OnlineSettings.h"
#include "online/Plugins.h"
#include "online/TandrelGameInit.h"

namespace Gloamrun {
namespace {

// The system's language wins only if the localization allows it for a first launch and has it;
// otherwise the default is used.
Language FirstLanguage(const LocalizationComponent& localization)
{
    const Language system = LocalizationComponent::SystemLanguage();
    const bool usesSystem = localization.UseSystemLanguageForFirstLaunch && localization.Supports(system);
    return usesSystem ? system : localization.DefaultSupportLanguage;
}

// Settles on one language before any dictionary is loaded. A missing or unknown stored name
// becomes Language{}, which must pass the same Supports test as a stored one.
void InitLanguageSettings()
{
    LocalizationComponent& localization = *Game::Localization;
    Language language = ParseEnum<Language>(Game::Setting->GetString(SettingKey::Language)).value_or(Language{});
    // A stored language that this build has no dictionaries for, such as one from another build, would show every
    // text as a missing key; it is chosen afresh like a missing one.
    if (!localization.Supports(language))
        language = FirstLanguage(localization);
    localization.SetLanguage(language);
    // Written back even when unchanged, so that the setting names the language really in use after
    // a fallback.
    Game::Setting->SetString(SettingKey::Language, EnumName(language));
    Log::Info("Init language settings complete, current language is '{0}'.", EnumName(language));

    const auto announce = [](Language chosen) { Game::Message->SendUIMessage(MessageKey::ChangeLanguage, chosen); };
    // Registered after SetLanguage above, so this callback announces later changes but not the
    // choice made at the start.
    localization.RegisterOnLanguageChangedCallback({Game::Message, announce});
}

// Only these three channels have an app id to pass on; on another channel nothing is initialized.
// Reads Game::MarketPlatform, which must be set by then.
void InitMarket(const MarketSettings& appIds)
{
    if (Game::MarketPlatform == MarketPlatform::Mi)
        QuorvexMarketsManager::Init(Game::MarketPlatform, appIds.Mi);
    else if (Game::MarketPlatform == MarketPlatform::Oppo)
        QuorvexMarketsManager::Init(Game::MarketPlatform, appIds.Oppo);
    else if (Game::MarketPlatform == MarketPlatform::Vivo)
        QuorvexMarketsManager::Init(Game::MarketPlatform, appIds.Vivo);
}

void InitSharing(const ShareSettings& share)
{
    // Joins the two values with a comma and no space, so an id "a" and a secret "b" become "a,b".
    const auto keysOf = [](const ShareSettings::Platform& platform) { return platform.AppId + "," + platform.Secret; };
    Device::Share::SetPlatformConfig({{"WeiXin", keysOf(share.WeiXin)}, {"QQ", keysOf(share.QQ)}});
    Device::Share::Init(share.AppKey, EnumName(Game::MarketPlatform));
}

void InitChannelAndSdk()
{
    const BuildConfiguration& build = BuildConfiguration::Instance();
    const OnlineSettings online = OnlineSettings::Read();
    TandrelGameInit::Init();
    Device::Generation::JudgeDevice();
    Log::Info("{}", build.ApplicationIdentifier);
    // On iOS the channel is fixed, whatever the build configuration says. This has to stand before
    // InitMarket and InitSharing, which both read it.
    Game::MarketPlatform = Utility::Platform::IsiOS ? MarketPlatform::IOS : build.MarketPlatform;
    InitMarket(online.Markets);
    Journal::SetEnabled(build.ShowLog);
    Device::SetLogEnabled(build.ShowLog);
    if (Utility::Platform::IsAndroid)
        InitSharing(online.Share);
    // Follows the test build switch, while the two logs above follow ShowLog, so either can be on
    // without the other.
    CrashReporter::ConfigDebugMode(build.BuildForTest);
    CrashReporter::InitWithAppId(online.Publisher.CrashAppId);
    CrashReporter::EnableExceptionHandler();
}

// Applies the stored sound and vibration settings to the services, which know nothing of them yet.
void InitSettingConfig()
{
    const SettingComponent& settings = *Game::Setting;
    // The mutes act as silent volumes, as the settings dialog applies them. Pausing all sound for a muted sound
    // would silence the music too, and leaving the music's mute unread would play muted music at every start.
    const auto volume = [&](const char* volumeKey, const char* mutedKey) {
        // The stored volume is not touched by a mute: 0.8 with the mute on plays at 0, and at 0.8
        // again once the mute is off.
        return settings.GetBool(mutedKey) ? 0 : settings.GetFloat(volumeKey);
    };
    // Game sounds and interface sounds share one setting, so it is worked out once and set on both
    // modules below.
    const float soundVolume = volume(SettingKey::SoundVolume, SettingKey::SoundMuted);
    Game::Audio->SetVolume(SoundModuleType::Music, volume(SettingKey::MusicVolume, SettingKey::MusicMuted));
    Game::Audio->SetVolume(SoundModuleType::Sound, soundVolume);
    Game::Audio->SetVolume(SoundModuleType::UISound, soundVolume);
    // Vibration is on until the player has stored a choice.
    Device::SetVibratorEnabled(settings.GetBool(SettingKey::Vibration, true));
}

} // namespace

// The steps depend on each other: the components must be filled before the language and the
// settings are read through them, and the dictionary is loaded for the language just chosen.
// Launching comes last, so the services start with language, channel and volumes in place.
void Game::Start()
{
    // Works before the components are filled, because the report uses the analytics and the host
    // but none of the shortcuts.
    ReportInit(0, "打开游戏");
    InitBuiltinComponents();
    InitCustomComponents();

    ReportInit(1, "初始化sdk");
    InitLanguageSettings();
    Localization->LoadLanguageDictionary();
    InitChannelAndSdk();
    InitSettingConfig();
    Runtime::Game::OnLauncher();
}

// Start sends steps 0 and 1, and the login screen sends step 2 when it appears. The result field
// is 0 in each report.
void Game::ReportInit(int initId, const std::string& initName)
{
    using enum ginitPara;
    Analytics::EventGameInit({{initid, initId}, {initname, initName}, {initresult, 0}, {network, GetNetwork()}});
}

// There is one word for mobile networks, so "4g" says nothing about the real generation. A kind
// outside the three cases gives an empty string.
std::string Game::GetNetwork()
{
    switch (Host::Network()) {
    case Host::NetworkKind::None:
        return "无网络";
    case Host::NetworkKind::Mobile:
        return "4g";
    case Host::NetworkKind::Local:
        return "wifi";
    }
    return {};
}

// Like Resume, it goes through the Setting service, so neither may be called before
// InitBuiltinComponents.
void Game::Pause()
{
    Setting->PauseGame();
}

void Game::Resume()
{
    Setting->ResumeGame();
}

} // namespace Gloamrun
