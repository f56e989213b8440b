#include "battle/core/CurrentLevel.h"
#include "battle/core/LevelSystem.h"
#include "config/levels/LevelDataConfig.h"
#include "engine/core/Routine.h"
#include "engine/entities/World.h"
#include "engine/scene/SceneObject.h"
#include "framework/audio/AudioComponent.h"
#include "framework/core/Log.h"
#include "game/Game.h"
#include "player/UserData.h"

namespace Gloamrun {
namespace {

constexpr float MusicFadeSeconds = 2;
// The map's objects have this long to turn into entities.
constexpr double SettleSeconds = 1;

} // namespace

void LevelSystem::StartLevel(const LevelDataConfig& level, StartLevelEvent startLevelEvent, std::string /*sceneType*/)
{
    Log::Debug("开始加载关卡{}", level.Name);
    Game::Audio->Stop(SoundModuleType::Music, MusicFadeSeconds);
    UserData::Instance().SetLevelDifficulty(level.Id);
    CurrentLevel::Config = &level;
    // TODO(wire): GoalComponent::SetLevelDataConfig and the scene-map analytics event.
    StartRoutine(CurrentLevel::Scope(), LoadLevel(&level, std::move(startLevelEvent)));
}

Routine LevelSystem::LoadLevel(const LevelDataConfig* level, StartLevelEvent startLevelEvent)
{
    co_await Until([this] { return !m_IsClearing; });
    // TODO(wire): load the map, and hand it to the shell and the goals.
    co_await Seconds(SettleSeconds);
    ResetBattle(*level);
    startLevelEvent.OnBeforeStart();
    // TODO(wire): the HUD, the goals, the camera and the scene component.
}

void LevelSystem::EndLevel(Callback<> complete)
{
    ClearBattle();
    // TODO(wire): clear CenterControlComponent's CurrentMap.
    if (!CurrentMap) {
        complete();
        return;
    }
    std::exchange(CurrentMap, nullptr)->Destroy();
    CallAfterFrames(1, std::move(complete));
}

void LevelSystem::EnterMotherBase(Callback<> completeCallBack)
{
    // TODO(wire): load the base.
    completeCallBack();
}

void LevelSystem::LeaveMotherBase()
{
    EndLevel(nullptr);
    // TODO(wire): show the level map and tell the scene component.
}

void LevelSystem::LeavePhoneAndStart()
{
    // TODO(wire): leave the base, hide the level map and close the phone.
}

} // namespace Gloamrun
