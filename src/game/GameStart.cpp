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

namespace Gloamrun {
namespace {

Language FirstLanguage(const LocalizationComponent& localization)
{
    const Language system = LocalizationComponent::SystemLanguage();
    const bool usesSystem = localization.UseSystemLanguageForFirstLaunch && localization.Supports(system);
    return usesSystem ? system : localization.DefaultSupportLanguage;
}

void InitLanguageSettings()
{
    LocalizationComponent& localization = *Game::Localization;
    Language language = ParseEnum<Language>(Game::Setting->GetString(SettingKey::Language)).value_or(Language{});
    if (!localization.Supports(language))
        language = FirstLanguage(localization);
    localization.SetLanguage(language);
    Game::Setting->SetString(SettingKey::Language, EnumName(language));
    Log::Info("Init language settings complete, current language is '{0}'.", EnumName(language));

    const auto announce = [](Language chosen) { Game::Message->SendUIMessage(MessageKey::ChangeLanguage, chosen); };
    localization.RegisterOnLanguageChangedCallback({Game::Message, announce});
}

void InitChannelAndSdk()
{
    const BuildConfiguration& build = BuildConfiguration::Instance();
    // TODO(wire): TandrelGameInit::Init, then Device::Generation::JudgeDevice.
    Log::Info("{}", build.ApplicationIdentifier);
    Game::MarketPlatform = Utility::Platform::IsiOS ? MarketPlatform::IOS : build.MarketPlatform;
    // TODO(wire): for the channels Mi, Oppo and Vivo, QuorvexMarketsManager::Init with the store's app id.
    Journal::SetEnabled(build.ShowLog);
    // TODO(wire): Device::s_LogEnable; Device::Share's platforms ("WeiXin", "QQ") and Init; the crash reporter.
}

void InitSettingConfig()
{
    const SettingComponent& settings = *Game::Setting;
    const auto volume = [&](const char* volumeKey, const char* mutedKey) {
        return settings.GetBool(mutedKey) ? 0 : settings.GetFloat(volumeKey);
    };
    const float soundVolume = volume(SettingKey::SoundVolume, SettingKey::SoundMuted);
    Game::Audio->SetVolume(SoundModuleType::Music, volume(SettingKey::MusicVolume, SettingKey::MusicMuted));
    Game::Audio->SetVolume(SoundModuleType::Sound, soundVolume);
    Game::Audio->SetVolume(SoundModuleType::UISound, soundVolume);
    // TODO(wire): Device::s_VibratorEnable = settings.GetBool(SettingKey::Vibration, true).
}

} // namespace

void Game::Start()
{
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

void Game::ReportInit(int /*initId*/, const std::string& /*initName*/)
{
    // TODO(wire): the analytics event of the game's start, with initresult 0 and GetNetwork().
}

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

void Game::Pause()
{
    Setting->PauseGame();
}

void Game::Resume()
{
    Setting->ResumeGame();
}

} // namespace Gloamrun
