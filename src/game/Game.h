#pragma once

#include "game/Gloamrun.h"

#include <string>

namespace QuorvexFramework {
class AudioComponent;
class DebugComponent;
class DialogComponent;
class LocalizationComponent;
class MessageComponent;
class ObjectPoolComponent;
class SaveComponent;
class SettingComponent;
class SplashComponent;
class ToastComponent;
enum class MarketPlatform : int;
} // namespace QuorvexFramework

namespace Gloamrun {

class AdsComponent;
class CenterControlComponent;
class ConfigComponent;
class EffectComponent;
class EntityComponent;
class GoalComponent;
class HUDComponent;
class InAppPurchasingComponent;
class Main;
class NotificationComponent;
class ResourceComponent;
class SceneComponent;
class ServerComponent;
class SpawnTipComponent;

// The directory of the service components. It is filled once at start-up and owns none of them; the shortcut to a
// service that is not registered stays null. Include a service's own header to call it.
class Game {
public:
    static inline SettingComponent* Setting = nullptr;
    static inline LocalizationComponent* Localization = nullptr;
    static inline InAppPurchasingComponent* InAppPurchasing = nullptr;
    static inline AdsComponent* Ads = nullptr;
    static inline ObjectPoolComponent* ObjectPool = nullptr;
    static inline DialogComponent* Dialog = nullptr;
    static inline SaveComponent* Save = nullptr;
    static inline AudioComponent* Audio = nullptr;
    static inline ServerComponent* Server = nullptr;
    static inline SplashComponent* Splash = nullptr;
    static inline NotificationComponent* Notification = nullptr;
    static inline ToastComponent* Toast = nullptr;
    static inline DebugComponent* Debugger = nullptr;
    static inline MessageComponent* Message = nullptr;

    static inline CenterControlComponent* CenterControl = nullptr;
    static inline HUDComponent* HUD = nullptr;
    static inline ConfigComponent* Config = nullptr;
    static inline EffectComponent* Effect = nullptr;
    static inline ResourceComponent* Resource = nullptr;
    static inline GoalComponent* Goal = nullptr;
    static inline EntityComponent* Entity = nullptr;
    static inline SceneComponent* Scene = nullptr;
    static inline SpawnTipComponent* SpawnTip = nullptr;

    // Null until the game has been entered.
    static Main* MainHUD();

    // The sales channel of this run.
    static inline QuorvexFramework::MarketPlatform MarketPlatform{};

    // The start sequence. All services must exist; it ends by launching them.
    static void Start();
    // Tells the analytics service how far the start has come.
    static void ReportInit(int initId, const std::string& initName);
    // The kind of network, in the analytics service's words.
    static std::string GetNetwork();

    // Stop and restart engine time.
    static void Pause();
    static void Resume();

    // Copy the framework's and the game's own components from the registry.
    static void InitBuiltinComponents();
    static void InitCustomComponents();
};

} // namespace Gloamrun
