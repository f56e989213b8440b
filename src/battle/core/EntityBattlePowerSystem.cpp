/*
 * Adds up the battle power of the first human team's living units, spreads it over the cells of
 * the path-finding grid and writes the result to a hud label at each update.
 */
#include "battle/core/EntityBattlePowerSystem.h"

#include "battle/core/DeathComponents.h"
#include "battle/core/MapSystem.h"
#include "battle/core/UnitComponents.h"
#include "config/Constant.h"
#include "config/NumericalSetup.h"
#include "engine/entities/World.h"
#include "engine/widgets/Label.h"
#include "framework/localization/Localize.h"
#include "game/Game.h"
#include "ui/hud/Main.h"

namespace Gloamrun {
namespace {

constexpr double CellsPerMeasure = 1000;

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
    // An empty grid, as between levels, gives 0 instead of a division by zero. A total power of
    // 500 on 100 by 50 cells gives 500 / 5000 * 1000 = 100.
    return cells > 0 ? power / cells * CellsPerMeasure : 0;
}

void EntityBattlePowerSystem::Update(World& world)
{
    if (const Main* hud = Game::MainHUD(); hud && hud->BattlePowerText)
        hud->BattlePowerText->SetText(Localize("[EntityBattlePowerSystem.Power]", MeasureDensity(world)));
}

} // namespace Gloamrun
