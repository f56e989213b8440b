#include "battle/core/EntityBattlePowerSystem.h"

#include "battle/core/DeathComponents.h"
#include "battle/core/MapSystem.h"
#include "battle/core/UnitComponents.h"
#include "config/Constant.h"
#include "config/NumericalSetup.h"
#include "engine/core/Format.h"
#include "engine/entities/World.h"

namespace Gloamrun {
namespace {

constexpr double CellsPerMeasure = 1000;

void Show(const std::string& /*text*/)
{
    // TODO(wire): the main HUD's battle-power text, if there is a HUD.
}

} // namespace

EntityBattlePowerSystem::EntityBattlePowerSystem()
{
    Enabled = false;
}

double EntityBattlePowerSystem::MeasureDensity(World& world)
{
    double power = 0;
    world.Query<const AttackData, const HPData, const TeamId>().All<UnitData>().None<Dead>().ForEach(
        [&power](const AttackData& attack, const HPData& health, const TeamId& team) {
            if (team.IsSame(Constant::HumanTeamId))
                power += NumericalSetup::GetBattleCalcPower(attack, health);
        });
    const int cells = MapSystem::PathFindingGrid.Width * MapSystem::PathFindingGrid.Height;
    return cells > 0 ? power / cells * CellsPerMeasure : 0;
}

void EntityBattlePowerSystem::Update(World& world)
{
    Show(Format("战斗力:{0:F}", MeasureDensity(world)));
}

} // namespace Gloamrun
