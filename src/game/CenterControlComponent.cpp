// The central controller's creation and start-up, up to the login screen.

#include "game/CenterControlComponent.h"

#include "battle/core/UnitFactory.h"
#include "config/ConfigComponent.h"
#include "config/ReadOnlyVariableData.h"
#include "config/VariableDatabase.h"
#include "engine/host/Host.h"
#include "framework/audio/AudioComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/screens/SplashComponent.h"
#include "game/LandScene.h"
#include "game/ResourceComponent.h"
#include "online/OnlineSettings.h"
#include "online/QuorvexCloudSave.h"
#include "player/PlayerEvents.h"
#include "player/UserData.h"
#include "render/SpriteTables.h"
#include "ui/core/Screens.h"
#include "ui/dialogs/TipDialog.h"
#include "ui/dialogs/ZombieExpFullTipDialog.h"
#include "ui/hud/HUDComponent.h"
#include "ui/hud/Loading.h"

namespace Gloamrun {

REGISTER_TYPES(CenterControlComponent);

namespace {

// Runs once the login screen has been made, so the splash covers the screen until there is
// something to show in its place.
void ShowLoginScreen(LandScene& screen)
{
    screen.OnLand.Add(screen, [&screen] { screen.Object().Destroy(); });
    Game::Splash->HideSplash();
}

} // namespace

void CenterControlComponent::OnCreated()
{
    QuorvexFrameworkComponent::OnCreated();
    // The battle systems start switched off, since no level is running when the controller is
    // created.
    SetGameSystemStatus(false);
    PlayerEvents::SaveWanted.Add(this, SaveGame);
    QuorvexCloudSave = std::make_shared<Gloamrun::QuorvexCloudSave>(OnlineSettings::Read().CloudSave.Url, "Gloamrun");
    QuorvexCloudSave->OnRefusedOverNewer = {this, &CenterControlComponent::TellOfUploadsStopped};
}

void CenterControlComponent::OnDestroyed()
{
    // These flags are static and outlive the controller; left set, they would make the next one
    // believe that a level is still running.
    IsLevelStart = IsInLevel = IsInObserver = false;
}

void CenterControlComponent::Launcher()
{
    // Opens the gate in OnFixedStep, which pays no passive income before this.
    m_IsLaunched = true;
    // The language can change before login, when there is no record for the app list to point
    // into; Login builds the list itself later.
    const auto reloadApps = [this] {
        if (UserData::HasInstance())
            LoadSmartPhoneApplicationData();
    };
    Game::Localization->RegisterOnLanguageChangedCallback({this, reloadApps});
    Host::CloseHandler() = {this, &CenterControlComponent::SaveAndQuit};
}

void CenterControlComponent::LoadResource()
{
    BakeSpriteTables(*Game::Config);
    LoadUnitMaterial(*Game::Resource);
    ReadOnlyVariableData::Create(*Game::Config->Get<VariableDatabase>());
}

void CenterControlComponent::LoadMainMenu()
{
    CheckVersionCode();
    // The steps are chained by callbacks: the cover is made first and handed to the HUD, and only
    // then is the login screen requested. PlayOpening and later scenes dereference that cover
    // without a check, so it must be in place before a login can happen.
    const auto onCoverMade = [this](Loading& cover) {
        Game::HUD->Loading = cover;
        Game::Audio->PlaySound(SoundModuleType::Music, AudioEnum::Music_BattleMusic);
        MakeAsync<LandScene>("Opening_Hero/Open_HeroCanvas", nullptr, {this, ShowLoginScreen});
    };
    MakeAsync<Loading>("UI/Loading", nullptr, {this, onCoverMade});
}

Entity CenterControlComponent::SpawnUnitEntity(int teamId, int unitId, Vec3 position)
{
    return UnitFactory::SpawnUnitEntity(teamId, unitId, position);
}

std::vector<Entity> CenterControlComponent::SpawnUnitEntities(int teamId, int unitId, std::span<const Vec3> positions)
{
    return UnitFactory::SpawnUnitEntities(teamId, unitId, positions);
}

void CenterControlComponent::ShowAdErrorDialog()
{
    TipDialog::Show(TipType::Warning, Localize("[CenterControlComponent.AdErrorContent]"));
}

void CenterControlComponent::ShowZombieExpFullDialog(int id)
{
    Dialog::OpenDialog<ZombieExpFullTipDialog>(id);
}

} // namespace Gloamrun
