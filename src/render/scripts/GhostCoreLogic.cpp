#include "render/scripts/GhostCoreLogic.h"

#include "battle/core/BattleWorld.h"
#include "battle/core/DeathComponents.h"
#include "engine/core/Time.h"
#include "render/scripts/ElectricShockTower.h"
#include "engine/scene/Binding.h"

namespace Gloamrun {
namespace {

constexpr float MaxFusion = 100;
constexpr float FusionPerFallenTower = 3;

// Null in a level that has no such value.
float* FindFusionValue()
{
    // TODO(wire): the entry "Fusion value" of Game::Goal->CustomGoalValues.
    return nullptr;
}

void Limit(float& fusionValue)
{
    fusionValue = std::isnan(fusionValue) ? MaxFusion : std::clamp(fusionValue, 0.0f, MaxFusion);
}

} // namespace

REGISTER_TYPES(GhostCoreLogic);

void GhostCoreLogic::Advance(float& fusionValue)
{
    World& world = BattleWorld();
    fusionValue += FusionPerFallenTower * world.Query<>().All<ElectricShockTower, DestroyTag>().Count();
    m_NextCheckTime -= Time::Delta();
    if (m_NextCheckTime < 0) {
        m_NextCheckTime = CheckInterval;
        fusionValue += world.Query<>().All<ElectricShockTower>().Count();
    }
    Limit(fusionValue);
}

void GhostCoreLogic::OnUpdate()
{
    if (float* fusionValue = FindFusionValue())
        Advance(*fusionValue);
}

// The level's goals change the value too.
void GhostCoreLogic::OnLateUpdate()
{
    if (float* fusionValue = FindFusionValue())
        Limit(*fusionValue);
}

} // namespace Gloamrun
