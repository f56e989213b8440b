/*
 * Drives the running game to a wanted place through its own systems, then steps frames until
 * `CurrentPlace` reports arrival. The ways to base, map and level first make sure of a logged-in
 * player with the early story behind them; where the scene has to change, they close the current
 * one under the loading cover and start the next. The caller's waiter does the stepping, and its
 * exception ends the shortcut when a place is not reached.
 */
#include "Shortcuts.h"

#include "battle/core/BattleWorld.h"
#include "battle/core/LevelSystem.h"
#include "battle/core/TimeSystem.h"
#include "config/ConfigComponent.h"
#include "config/levels/ChapterDatabase.h"
#include "engine/host/Calendar.h"
#include "engine/motion/Animator.h"
#include "engine/widgets/Canvas.h"
#include "framework/screens/SplashComponent.h"
#include "game/CenterControlComponent.h"
#include "game/LandScene.h"
#include "game/LevelScene.h"
#include "game/SceneComponent.h"
#include "levels/goals/GoalComponent.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"
#include "ui/hud/HUDComponent.h"
#include "ui/hud/Loading.h"
#include "ui/hud/Main.h"

namespace Testing::Shortcuts {

using namespace Gloamrun;

namespace {

void WaitToBeAt(const Waiter& waitUntil, const std::string& place)
{
    waitUntil([&] { return CurrentPlace() == place; }, "the " + place);
}

void SettleIn()
{
    UserData& player = UserData::Instance();
    player.HasSawOpening = true;
    player.AnalyzeData.Enable = true;
    player.AnalyzeData.EventKey("EscapePrison", true);
    player.AnalyzeData.EventKey("HasMotherBase", true);
    player.EnableArea(MotherBaseAreaSwitchType::LeaderBuilding);
    player.UserWorld.Wallet.LastAttendanceTime = Calendar::Now();
    player.UserWorld.Wallet.CanClaimAttendanceReward = false;
}

// Leaves the player under the closed cover, in no scene at all.
void LeaveScene(const Waiter& waitUntil)
{
    const Tracked scope;
    bool hasLeft = false;
    // Both ways out end here: a level by its goals' `EndLevel`, base or map by way of the cover
    // and `endBase`. The wait below relies on `hasLeft`, so the map is hidden before it is set.
    const auto onCovered = [&] {
        Game::CenterControl->SetLevelMapVisible(false);
        hasLeft = true;
    };
    const auto endBase = [&] { BattleWorld().System<LevelSystem>().EndLevel({scope, onCovered}); };
    if (CenterControlComponent::IsInLevel)
        Game::Goal->EndLevel({scope, onCovered});
    else
        Game::HUD->Loading->Show(LoadingStageType::Map, {scope, endBase});
    waitUntil([&] { return hasLeft; }, "the scene to be left");
}

void EnsureSettled(const Waiter& waitUntil)
{
    if (Game::CenterControl->CanSave) {
        SettleIn();
    } else {
        // The player is settled inside the login, before the first scene is chosen, which is why
        // the wait is for the base and not for the opening or the prison.
        LogIn(waitUntil, SettleIn);
        WaitToBeAt(waitUntil, "base");
    }
}

} // namespace

std::string CurrentPlace()
{
    const Handle<Loading> cover = Game::HUD->Loading;
    // The cover is checked for null before it is used, and it counts as loading until its canvas
    // is off too, not just until `IsInLoading` ends.
    if (!Game::Splash->IsHide() || !cover || cover->IsInLoading || cover->Canvas->IsEnabled())
        return "loading";
    if (!Game::CenterControl->LevelScene)
        return "login";
    // Asked before the level check, so a level that runs during the opening is reported as
    // "opening".
    if (!UserData::Instance().HasSawOpening)
        return "opening";
    if (CenterControlComponent::IsInLevel)
        return "level";
    return Game::CenterControl->LevelScene->Object().IsActive() ? "map" : "base";
}

void LogIn(const Waiter& waitUntil, const std::function<void()>& prepare)
{
    WaitToBeAt(waitUntil, "login");
    const LandScene& screen = *SceneObject::FindOfType<LandScene>();
    (IsShown(screen.Enter) ? screen.Enter : screen.TouristBtn)->OnClick();
    waitUntil(UserData::HasInstance, "the login");
    if (prepare)
        prepare();
    waitUntil([] { return CurrentPlace() != "loading" && CurrentPlace() != "login"; }, "the first scene");
}

void ToPrison(const Waiter& waitUntil)
{
    // Without this flag `CurrentPlace` would answer "opening" where the wait below needs "level".
    LogIn(waitUntil, [] { UserData::Instance().HasSawOpening = true; });
    WaitToBeAt(waitUntil, "level");
}

void ToBase(const Waiter& waitUntil)
{
    EnsureSettled(waitUntil);
    if (CurrentPlace() == "base")
        return;
    LeaveScene(waitUntil);
    BattleWorld().System<LevelSystem>().EnterMotherBase(nullptr);
    WaitToBeAt(waitUntil, "base");
}

void ToMap(const Waiter& waitUntil)
{
    EnsureSettled(waitUntil);
    LeaveScene(waitUntil);
    BattleWorld().System<LevelSystem>().LeaveMotherBase();
    WaitToBeAt(waitUntil, "map");
}

void ToLevel(const Waiter& waitUntil, int levelId, bool withStory)
{
    EnsureSettled(waitUntil);
    // Looked up before leaving, so an unknown id throws while the current scene still stands.
    const LevelDataConfig* level = Game::Config->Get<ChapterDatabase>()->FindLevelDataConfig(levelId);
    if (!level)
        throw std::invalid_argument(fmt::format("there is no level {}", levelId));
    LeaveScene(waitUntil);
    if (!withStory)
        UserData::Instance().LevelEventCompleteTrigger(levelId, TriggerTime::OnEnter);
    // A player reaches a level with its battle's clock running; a story left behind in the middle of a line, which
    // no player can leave, may have held it, or a window left open.
    TimeSystem::Holds = {};
    BattleWorld().System<LevelSystem>().StartLevel(*level, {}, "normal");
    WaitToBeAt(waitUntil, "level");
}

bool IsPhoneRinging()
{
    const Main* hud = Game::MainHUD();
    // No HUD, no phone button or no animator on it counts as not ringing.
    const Animator* ringer = hud && hud->SmartPhoneButton ? hud->SmartPhoneButton->Object().Get<Animator>() : nullptr;
    return ringer && ringer->CurrentState() == "Call";
}

} // namespace Testing::Shortcuts
