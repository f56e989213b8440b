/*
 * Lays out battle maps from text and puts bare units on them. The path-finding grid and the wall
 * grid come from one drawing, and the quadrant index is set up after both. `AddWalker` gives a
 * unit the components shared by both kinds, then those of a zombie or a human as its team decides.
 */
#include "game/support/TestMap.h"

#include "battle/ai/Evaluators.h"
#include "battle/core/DamageComponents.h"
#include "battle/core/MapSystem.h"
#include "battle/core/QuadrantSystem.h"
#include "battle/movement/PathComponents.h"
#include "config/Constant.h"
#include "engine/entities/Transforms.h"

namespace Testing {

using namespace Gloamrun;

void SetMap(World& world, const std::vector<std::string>& rows)
{
    // The first row sets the width, so there must be one, and the others must be at least as long.
    const int width = static_cast<int>(rows.front().size());
    const int height = static_cast<int>(rows.size());
    const Grid<GridNode> grid(width, height, 1, {}, [&](const auto&, int x, int y) {
        // Rows are written top down while y grows upwards: of three rows, y 0 reads `rows[2]` and
        // y 2 reads `rows[0]`.
        const char symbol = rows[height - 1 - y][x];
        GridNode node(x, y);
        node.IsWalkable = symbol != '#' && symbol != 'D';
        // Wall and closed door both block walking, but only the wall carries the block cost.
        node.Cost = symbol == '#' ? Constant::BlockCost : 0;
        return node;
    });
    MapSystem::SetPathFindingGrid(grid);
    MapSystem::SetWallGrid(grid);
    world.System<QuadrantSystem>().InitMapSetting();
}

void SetOpenMap(World& world, int width, int height)
{
    SetMap(world, std::vector<std::string>(height, std::string(width, '.')));
}

Entity AddWalker(World& world, int teamId, Vec2 position, float speed)
{
    const Vec3 at(position, 0);
    const bool isZombie = teamId == Constant::PlayerZombieTeamId;
    const Entity unit = world.Create(
        UnitData{.UnitType = isZombie ? UnitType::Zombie : UnitType::Human}, TeamId{teamId}, PositionData{at},
        WorldTransform::At(at), SpeedData(speed, at), BoundsData{.Radius = 0.3f}, PathFollow{.PathNodeIndex = -1},
        ORCAAgent{.teamId = teamId, .maxSpeed_ = speed, .radius_ = 0.3f, .timeHorizon_ = 1},
        IdleEvaluate{.Score = 0.1f, .IsJustStand = true});
    world.AddAll<RotationData, ScaleData, AttackData, ActionHub, AttackEvaluate, ProtectEvaluate, ObeyEvaluate,
                 Buffer<PathPos>, Buffer<ForceBuffer>>(unit);
    if (isZombie)
        world.Add<ZombieData>(unit);
    else
        world.AddAll<HumanData, BelongBuilding, AlertEvaluate, EscapeEvaluate>(unit);
    return unit;
}

} // namespace Testing
