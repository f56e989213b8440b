#include "game/SceneComponent.h"

#include "engine/scene/Binding.h"

namespace Gloamrun {

REGISTER_TYPES(SceneComponent);

void SceneComponent::ResetAllTime()
{
    TimeSince = 0;
    NextAdShowTime = FirstAdTime;
    HasShowBattleSceneAd = false;
}

// TODO(wire): the shell's author is filling these in.
void SceneComponent::OnEnterMotherBase()
{
    CurrentScene = MotherBase;
}
void SceneComponent::OnLeaveMotherBase() {}
void SceneComponent::OnEnterBattleScene(Callback<> onLoadingHide)
{
    CurrentScene = BattleScene;
    onLoadingHide();
}
void SceneComponent::OnLeaveBattleScene() {}
void SceneComponent::OnEnterMap() {}
void SceneComponent::ShowMaterialRewardAd(Callback<UISlotBase&>) {}
void SceneComponent::ShowRefreshLimitLevelAd(Callback<UISlotBase&>) {}
void SceneComponent::ShowCombatEnhancementAd(Callback<UISlotBase&>) {}
void SceneComponent::OnUpdate() {}

} // namespace Gloamrun
