#include "support/AfterEachTest.h"

#include "battle/core/EntityPool.h"
#include "battle/core/LevelSystem.h"
#include "battle/core/TimeSystem.h"
#include "battle/core/UserDataModifySystem.h"
#include "game/Account.h"
#include "game/CenterControlComponent.h"
#include "game/Game.h"
#include "game/SpawnQuad.h"
#include "meta/base/MotherBaseBuilding.h"
#include "meta/team/EditTeamWindow.h"
#include "online/Device.h"
#include "online/PluginHost.h"
#include "online/QuorvexAdsSDK.h"
#include "online/TandrelGameInit.h"
#include "online/local/StandIn.h"
#include "player/UserData.h"
#include "ui/dialogs/SettingDialog.h"

namespace Testing {
namespace {

using namespace Gloamrun;

[[maybe_unused]] const bool s_EachTestFindsTheGameAsANewProcessWould = [] {
    AfterEachTest([] {
        // The game's shortcuts to the services of an earlier test, which its end has destroyed, must not reach the
        // next one; a test that makes no services of its own then finds none.
        Game::InitBuiltinComponents();
        Game::InitCustomComponents();
        // Nor may it find the player, the accounts or the placed entities of an earlier test.
        UserData::Dispose();
        Account::Dispose();
        EntityPool::Dispose();
        // And the stand-ins for the outside services work again.
        for (int service = 0; service < static_cast<int>(StandIn::Count); ++service)
            StandIns::SetFault(static_cast<StandIn>(service), Fault::None);
        // As do the phone's plugins that a test replaced.
        PluginHost::Install(nullptr);
    });
    // Nor the battle's clock, the shell's and the last level's state, or what the screens keep between visits.
    KeepAsAtStart(TimeSystem::Holds, TimeSystem::DefaultTimeSpeed);
    KeepAsAtStart(CenterControlComponent::IsLevelStart, CenterControlComponent::IsInLevel,
                  CenterControlComponent::IsInObserver);
    KeepAsAtStart(LevelSystem::StartHumanCount, LevelSystem::HumanCount, LevelSystem::ZombieCount,
                  LevelSystem::DeadCount, LevelSystem::EnemyCount, LevelSystem::LevelAnalyzeData,
                  LevelSystem::LevelAnalyzeEndLessData);
    KeepAsAtStart(UserDataModifySystem::BloodRatio, UserDataModifySystem::BrainRatio);
    KeepAsAtStart(SpawnQuad::Width, SpawnQuad::Height, SpawnQuad::HalfWidth, SpawnQuad::HalfHeight);
    KeepAsAtStart(QuorvexAdsCallback::RewardVerifyCompleteCallback, QuorvexAdsCallback::InterstitialShowCallback,
                  QuorvexAdsCallback::RewardVideoErrorCallback, QuorvexAdsCallback::RewardVideoFailedCallback);
    const auto vibrates = std::make_shared<bool>();
    BeforeTheFirstAndAfterEachTest([vibrates] { *vibrates = Device::GetVibratorEnabled(); },
                                   [vibrates] { Device::SetVibratorEnabled(*vibrates); });
    KeepAsAtStart(MotherBaseBuilding::CanClick, EditTeamWindow::IsEdit, SettingDialog::OnlineVersion,
                  TandrelGameInit::Products);
    return true;
}();

} // namespace
} // namespace Testing
