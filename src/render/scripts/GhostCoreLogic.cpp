/*
 * Raises the level's fusion value by the state of its towers and keeps it between 0 and 100. Each
 * update adds 3 for every tower tagged for destruction, and about every 7 seconds each tower found
 * adds 1. The value is looked up anew each time, and a level without it is left alone.
 */
#include "render/scripts/GhostCoreLogic.h"

#include "battle/core/BattleWorld.h"
#include "battle/core/DeathComponents.h"
#include "engine/core/Time.h"
#include "engine/scene/Binding.h"
#include "game/Game.h"
#include "levels/goals/GoalComponent.h"
#include "render/scripts/ElectricShockTower.h"

namespace Gloamrun {
namespace {

constexpr float MaxFusion = 100;
constexpr float FusionPerFallenTower = 3;

// Null in a level that has no such value.
float* FindFusionValue()
{
    return Game::Goal ? Game::Goal->CustomGoalValues.Find("Fusion value") : nullptr;
}

void Limit(float& fusionValue)
{
    // NaN needs its own case, since std::clamp would let it through: its comparisons with NaN are
    // false.
    fusionValue = std::isnan(fusionValue) ? MaxFusion : std::clamp(fusionValue, 0.0f, MaxFusion);
}

} // namespace

REGISTER_TYPES(GhostCoreLogic);

void GhostCoreLogic::OnUpdate()
{
    float* fusionValue = FindFusionValue();
    if (!fusionValue)
        return;
    World& world = BattleWorld();
    *fusionValue += FusionPerFallenTower * world.Query<>().All<ElectricShockTower, DestroyTag>().Count();
    m_NextCheckTime -= Time::Delta();
    // The timer restarts at the full interval and drops any overshoot, so one long frame counts
    // the towers once.
    if (m_NextCheckTime < 0) {
        m_NextCheckTime = CheckInterval;
        *fusionValue += world.Query<>().All<ElectricShockTower>().Count();
    }
    Limit(*fusionValue);
}

// The level's goals change the value too.
void GhostCoreLogic::OnLateUpdate()
{
    if (float* fusionValue = FindFusionValue())
        Limit(*fusionValue);
}

} // namespace Gloamrun
