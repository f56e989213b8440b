#include "game/CenterControlComponent.h"

#include "battle/core/TimeSystem.h"
#include "engine/host/Calendar.h"
#include "engine/scene/Binding.h"
#include "game/Game.h"
#include "online/ServerComponent.h"
#include "player/PlayerEvents.h"
#include "player/UserData.h"
#include "player/UserDataFile.h"

namespace Gloamrun {

REGISTER_TYPES(CenterControlComponent);

void CenterControlComponent::OnCreated()
{
    QuorvexFrameworkComponent::OnCreated();
    PlayerEvents::SaveWanted.Add(this, SaveGame);
}

void CenterControlComponent::OnDestroyed()
{
    IsLevelStart = IsInLevel = IsInObserver = false;
}

std::shared_ptr<UserData> CenterControlComponent::LoadUserData(const std::string& guid)
{
    return UserDataFile::Load(guid);
}

void CenterControlComponent::SaveGame()
{
    if (!UserData::HasInstance() || UserData::Instance().PlayerId.empty())
        return;
    UserData& player = UserData::Instance();
    if (Game::Server->HasSynchronizeWebTime())
        player.LastSaveTime = Game::Server->NetworkTime();
    player.CloudSaveTimes = Calendar::Now();
    UserDataFile::Save(player.PlayerId, player);
}

float CenterControlComponent::TimeScale()
{
    return TimeSystem::TimeScale;
}

void CenterControlComponent::SetTimeScale(float scale)
{
    m_TimeScale = TimeSystem::TimeScale = scale;
}

void CenterControlComponent::SetLevelStatus(bool isStart)
{
    IsInLevel = isStart;
}

// TODO(wire): the shell's author is filling these in.
void CenterControlComponent::Launcher() {}
void CenterControlComponent::LoadResource() {}
void CenterControlComponent::LoadMainMenu() {}
void CenterControlComponent::CheckVersionCode() {}
void CenterControlComponent::GoToUpdate() {}
void CenterControlComponent::Login(std::shared_ptr<UserData>) {}
void CenterControlComponent::LoadSmartPhoneApplicationData() {}
void CenterControlComponent::SetLevelMapVisible(bool) {}
void CenterControlComponent::UploadSave(Callback<> onFinished)
{
    onFinished();
}
void CenterControlComponent::SetGameSystemStatus(bool) {}
Entity CenterControlComponent::SpawnUnitEntity(int, int, Vec3)
{
    return {};
}
std::vector<Entity> CenterControlComponent::SpawnUnitEntities(int, int, std::span<const Vec3>)
{
    return {};
}
void CenterControlComponent::ShowAdErrorDialog() {}
void CenterControlComponent::ShowZombieExpFullDialog(int) {}
void CenterControlComponent::OnFixedStep() {}
void CenterControlComponent::OnFocus(bool) {}
void CenterControlComponent::OnBackground(bool) {}
void CenterControlComponent::OnQuit() {}

} // namespace Gloamrun
