// The central controller's switch of the battle, and its clock.

#include "battle/ai/ActionSystem.h"
#include "battle/ai/EvaluateSystem.h"
#include "battle/ai/PlanActionSystem.h"
#include "battle/combat/AttackSystem.h"
#include "battle/combat/CollisionSystem.h"
#include "battle/combat/WeaponSystem.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/DamageSystem.h"
#include "battle/core/EntityBattlePowerSystem.h"
#include "battle/core/TimeSystem.h"
#include "battle/movement/AStartPathSystem.h"
#include "battle/movement/ForceSystem.h"
#include "battle/movement/MoveSystem.h"
#include "battle/movement/PathFollowSystem.h"
#include "engine/widgets/Button.h"
#include "framework/core/BuildConfiguration.h"
#include "game/CenterControlComponent.h"
#include "game/Game.h"
#include "render/overlays/BubbleSystem.h"
#include "ui/core/Screens.h"
#include "ui/hud/Main.h"

namespace Gloamrun {
namespace {

// Folds over the listed system types, so one call sets Enabled on each of them, from left to
// right.
template <class... Systems>
void Switch(bool enable)
{
    ((BattleWorld().System<Systems>().Enabled = enable), ...);
}

} // namespace

void CenterControlComponent::SetGameSystemStatus(bool enable)
{
    Switch<AttackSystem, PathFollowSystem, MoveSystem, EvaluateSystem, DamageSystem, ActionSystem, AStartPathSystem,
           WeaponSystem, CollisionSystem, ForceSystem, BubbleSystem, PlanActionSystem>(enable);
    // Needs both conditions: with BuildForTest off, this system stays disabled even when the
    // battle is switched on.
    Switch<EntityBattlePowerSystem>(enable && BuildConfiguration::Instance().BuildForTest);
}

void CenterControlComponent::SetLevelStatus(bool isStart)
{
    IsInLevel = isStart;
    // Without a HUD the flag above is still set and the widgets are skipped. During a level the
    // team button stays visible but cannot be pressed, while the phone and map buttons are hidden.
    if (Main* hud = Game::MainHUD()) {
        hud->EditTeamButton->SetInteractable(!isStart);
        SetShown(hud->SmartPhoneButton, !isStart);
        SetShown(hud->LevelMapButton, !isStart);
    }
}

float CenterControlComponent::TimeScale()
{
    // Asks the clock itself, not m_TimeScale, which holds what the controller last requested.
    return TimeSystem::TimeScale();
}

void CenterControlComponent::SetTimeScale(float scale)
{
    // Remembered so that OnTimeScaleChanged can request the same scale again.
    m_TimeScale = scale;
    TimeSystem::Hold(ClockOwner::Controller, scale);
}

} // namespace Gloamrun
