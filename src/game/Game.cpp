/*
 * Fills the static shortcuts through which the code reaches its services. Each one is looked up by
 * its type in the framework's registry, so the components must be registered before the two Init
 * methods run, and a shortcut does not follow later changes there.
 */
#include "game/Game.h"

#include "config/ConfigComponent.h"
#include "framework/audio/AudioComponent.h"
#include "framework/core/MessageComponent.h"
#include "framework/core/Registry.h"
#include "framework/debug/DebugComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/pool/ObjectPoolComponent.h"
#include "framework/save/SaveComponent.h"
#include "framework/screens/DialogComponent.h"
#include "framework/screens/SplashComponent.h"
#include "framework/screens/ToastComponent.h"
#include "framework/settings/SettingComponent.h"
#include "game/CenterControlComponent.h"
#include "game/EffectComponent.h"
#include "game/EntityComponent.h"
#include "game/ResourceComponent.h"
#include "game/SceneComponent.h"
#include "game/SpawnTipComponent.h"
#include "levels/goals/GoalComponent.h"
#include "online/AdsComponent.h"
#include "online/InAppPurchasingComponent.h"
#include "online/NotificationComponent.h"
#include "online/ServerComponent.h"
#include "ui/hud/HUDComponent.h"
#include "ui/hud/Main.h"

namespace Gloamrun {

namespace {

// T is deduced from the shortcut's own declared type, so a new service needs only a pointer in
// Game and one Fill line.
template <class T>
void Fill(T*& shortcut)
{
    shortcut = Runtime::Game::GetFrameworkComponent<T>();
}

} // namespace

Main* Game::MainHUD()
{
    // Checks HUD first, so it can be called before the components are filled; after that the
    // handle decides.
    return HUD ? HUD->Main.Get() : nullptr;
}

void Game::InitBuiltinComponents()
{
    Fill(Setting);
    Fill(Localization);
    Fill(ObjectPool);
    Fill(Save);
    Fill(Audio);
    Fill(Message);
    Fill(Server);
    Fill(Dialog);
    Fill(Splash);
    Fill(Toast);
    Fill(Debugger);
    Fill(InAppPurchasing);
    Fill(Ads);
    Fill(Notification);
}

void Game::InitCustomComponents()
{
    Fill(CenterControl);
    Fill(Config);
    Fill(Resource);
    Fill(HUD);
    Fill(Goal);
    Fill(Effect);
    Fill(Entity);
    Fill(Scene);
    Fill(SpawnTip);
}

} // namespace Gloamrun
