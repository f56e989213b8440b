// The level system's loading and unloading of levels and of the base.

#include "battle/core/CurrentLevel.h"
#include "battle/core/LevelSystem.h"
#include "config/levels/LevelDataConfig.h"
#include "engine/assets/Assets.h"
#include "engine/entities/World.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Button.h"
#include "framework/audio/AudioComponent.h"
#include "framework/core/Log.h"
#include "game/CenterControlComponent.h"
#include "game/Game.h"
#include "game/SceneComponent.h"
#include "game/SpawnQuad.h"
#include "levels/conversion/Conversion.h"
#include "levels/conversion/Map.h"
#include "levels/conversion/MapLoader.h"
#include "levels/goals/GoalComponent.h"
#include "meta/base/MotherBaseBuilding.h"
#include "meta/base/MotherBaseController.h"
#include "meta/phone/SmartPhoneWindow.h"
#include "online/AnalyticsEvents.h"
#include "player/UserData.h"
#include "ui/hud/Main.h"

namespace Gloamrun {
namespace {

constexpr const char* MotherBaseScene = "1/ValleyBase";

constexpr float MusicFadeSeconds = 2;
// The map's objects have this long to turn into entities and to deploy their units.
constexpr double SettleSeconds = 1;
constexpr double SecondsUntilMissionsShow = 1;
constexpr float BattleCameraSize = 14;
constexpr double SecondsUntilZoom = 0.4;
constexpr float ZoomSeconds = 1;

void ReportStart(const LevelDataConfig& level, const std::string& sceneType)
{
    using enum scenemapPara;
    // A level whose order is 0 is left out of the analytics.
    if (level.Order != 0)
        Analytics::EventSceneMap({{scenetype, sceneType}, {sceneid, level.Order}, {sceneresult, "开始"}});
}

void AdoptMap(const SceneObject& scene)
{
    // `OpenBattle` and `ZoomIn` later find the map through `CenterControl`, so it has to be set
    // before they run.
    Map& map = scene.Require<Map>();
    Game::CenterControl->CurrentMap = map;
    SpawnQuad::Instance().SetMapRect(map.Size, {map.Size.Center(), 0});
}

void AdoptMotherBase(SceneObject& scene)
{
    MotherBaseController& base = scene.Require<MotherBaseController>();
    Game::CenterControl->MotherBaseController = base;
    base.RefreshMotherBase();
    base.RefreshMotherBaseFreePerson();
}

// The base is no battle: nothing in it turns into entities.
SceneObject* InstantiateMotherBase()
{
    const Asset<Template> base = Assets::Load<Template>(MotherBaseScene);
    if (!base)
        return nullptr;
    // The scene is created inactive, marked and only then activated, so that none of its objects
    // is active while still unmarked.
    SceneObject& scene = base->InstantiateInactive();
    EntityConverter::KeepFromConverting(scene);
    scene.SetActive(true);
    return &scene;
}

void RefreshMissions()
{
    if (Main* hud = Game::MainHUD())
        hud->RefreshMission();
}

void OpenBattle(const LevelDataConfig& level, const Callback<>& onBeforeStart)
{
    if (Main* hud = Game::MainHUD())
        hud->RefreshSkill();
    // Runs after `ResetBattle` has taken its counts but before the level status is set and the
    // goals start.
    onBeforeStart();
    CenterControlComponent::SetLevelStatus(true);
    if (const Map* map = Game::CenterControl->CurrentMap.Get()) {
        map->DisableTileMapRender();
        map->DisablePolyCollider();
    }

    UserData& player = UserData::Instance();
    // Energy is set, not added to, so nothing left from an earlier level carries over.
    player.SetCurrencyValue(CurrencyType::Energy, player.GetStatValue(StatType::InitialEnergy));
    // A level without goals of its own gets no default goals either, and no timed refresh of the
    // missions.
    if (!level.Goals.empty()) {
        Game::Goal->AddDefaultGoals();
        CallAfter(SecondsUntilMissionsShow, {CurrentLevel::Scope(), RefreshMissions});
    }
    SpawnQuad::Instance().SetVirtualCameraOrthographicSize(BattleCameraSize);
    Game::Goal->BattleStart();

    // `OnLevelLoad` was stored by `LoadLevel` before the settling time. It is called from here,
    // through the scene's callback, and not when the map has been loaded.
    const auto onUncovered = [] {
        RefreshMissions();
        Game::Goal->OnLevelLoad();
    };
    Game::Scene->OnEnterBattleScene({CurrentLevel::Scope(), onUncovered});
}

// From the whole map to where the level begins.
void ZoomIn(const LevelDataConfig& level)
{
    const auto setSize = [](float size) { SpawnQuad::Instance().SetVirtualCameraOrthographicSize(size); };
    // The smaller half is taken: with half sizes of 40 and 25 the camera starts at 25 and reaches
    // the level's `EnterCameraSize` after `ZoomSeconds`.
    const float wholeMap = std::min(SpawnQuad::HalfWidth, SpawnQuad::HalfHeight);
    Tweens::Value(CurrentLevel::Scope(), wholeMap, level.EnterCameraSize, ZoomSeconds, setSize)
        .OnClock(TweenClock::Manual);
    if (const Map* map = Game::CenterControl->CurrentMap.Get())
        SpawnQuad::Instance().MoveTargetTo(map->CameraStartPos);
}

} // namespace

void LevelSystem::StartLevel(const LevelDataConfig& level, StartLevelEvent startLevelEvent, std::string sceneType)
{
    Log::Debug("开始加载关卡{}", level.Name);
    Game::Audio->Stop(SoundModuleType::Music, MusicFadeSeconds);
    UserData::Instance().SetLevelDifficulty(level.Id);
    Game::Goal->SetLevelDataConfig(level, sceneType);
    // Only starts the routine. The map, the reset and the opening of the battle follow over later
    // frames, so a caller that needs the loaded level must use the callbacks in `startLevelEvent`.
    StartRoutine(CurrentLevel::Scope(), LoadLevel(&level, std::move(startLevelEvent)));
    ReportStart(level, sceneType);
}

// The level comes as a pointer and the events by value because the routine goes on after
// `StartLevel` has returned: its frame keeps its own copy of the events, but only the address of
// the level.
Routine LevelSystem::LoadLevel(const LevelDataConfig* level, StartLevelEvent startLevelEvent)
{
    co_await WaitForTurnToLoad();
    CurrentMap = LoadMap(level->Scene);
    if (CurrentMap)
        AdoptMap(*CurrentMap);
    // The callbacks are in place before the first wait that follows, and so before `OpenBattle`
    // starts the goals.
    Game::Goal->OnLevelLoad = startLevelEvent.OnLoadComplete;
    Game::Goal->OnLevelComplete = startLevelEvent.OnLevelComplete;
    Game::Goal->OnLevelFailed = startLevelEvent.OnLevelFailed;

    co_await Seconds(SettleSeconds);
    // Must come after the settling time: it counts the living humans for `StartHumanCount`, and
    // units that had not yet been deployed would be missing from that number.
    ResetBattle(*level);
    OpenBattle(*level, startLevelEvent.OnBeforeStart);

    co_await Seconds(SecondsUntilZoom);
    if (level->UseAutoScaleScreenInEnter)
        ZoomIn(*level);
}

// A scene that came before the last level's entities have gone would lose its own with them.
Routine LevelSystem::WaitForTurnToLoad()
{
    co_await Completion<>(Assets::Defer);
    // `ClearBattle` raises the flag at once, and its deferred command lowers it after the world
    // has been emptied. The flag is checked again each frame until then.
    while (m_IsClearing)
        co_await NextFrame();
}

void LevelSystem::EndLevel(Callback<> complete)
{
    ClearBattle();
    Game::CenterControl->CurrentMap = {};
    // Without a scene there is nothing to destroy or to drop from the cache, so `complete` runs
    // within this call. Otherwise it runs a frame later, and callers must cope with both.
    if (!CurrentMap) {
        complete();
        return;
    }
    // The member is emptied before the scene is destroyed, so a second call before the next load
    // takes the short way above.
    std::exchange(CurrentMap, nullptr)->Destroy();
    // Once the scene is gone, so are the tiles, prefabs and sprites that only it used; else the cache would keep those
    // of every map that was ever played.
    CallAfterFrames(1, {Forever, [complete = std::move(complete)] {
                            // Bound to `Forever` and not to the level's scope, which `ClearBattle`
                            // has already ended by the time this is scheduled.
                            Assets::DropUnused();
                            complete();
                        }});
}

void LevelSystem::EnterMotherBase(Callback<> completeCallBack)
{
    // Emptied before the new base is instantiated, so that no building from an earlier visit stays
    // in the list.
    MotherBaseBuilding::MotherBaseBuildings.clear();
    StartRoutine(CurrentLevel::Scope(), LoadMotherBase(std::move(completeCallBack)));
}

Routine LevelSystem::LoadMotherBase(Callback<> completeCallBack)
{
    co_await WaitForTurnToLoad();
    CurrentMap = InstantiateMotherBase();
    // This and the final callback run even if the base could not be loaded; only the adoption
    // needs the scene.
    Game::Scene->OnEnterMotherBase();
    Log::Debug("回到基地");
    if (CurrentMap)
        AdoptMotherBase(*CurrentMap);
    completeCallBack();
}

void LevelSystem::LeaveMotherBase()
{
    // The base is held in `CurrentMap` like a level's map, so the same call takes it down.
    EndLevel(nullptr);
    Game::CenterControl->SetLevelMapVisible(true);
    Game::Scene->OnLeaveMotherBase();
    Game::Scene->OnEnterMap();
}

void LevelSystem::LeavePhoneAndStart()
{
    const Main* hud = Game::MainHUD();
    // The base is recognised by the hud's level map button being active. With no hud or no button
    // the player counts as outside it, and nothing is ended here.
    const bool isInBase = hud && hud->LevelMapButton && hud->LevelMapButton->Object().IsActiveSelf();
    if (isInBase) {
        EndLevel(nullptr);
        Game::Scene->OnLeaveMotherBase();
    }
    Game::CenterControl->SetLevelMapVisible(false);
    if (Windows::IsActive<SmartPhoneWindow>())
        Windows::CloseWindows<SmartPhoneWindow>();
}

} // namespace Gloamrun
