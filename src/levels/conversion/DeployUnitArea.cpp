/*
 * Fills a rectangle with groups of units. For each group, `Execute` draws a point per unit, spawns
 * the group there, arms it from the controller's weapon library and, if a path is given, hands the
 * units to it. `Execute` is static, so it also serves callers that bring their own rectangle and
 * path; the object itself calls it on start without a path.
 */
#include "levels/conversion/DeployUnitArea.h"

#include "battle/core/BattleWorld.h"
#include "battle/core/GameUtility.h"
#include "battle/core/MapSystem.h"
#include "config/ConfigComponent.h"
#include "config/units/WeaponDatabase.h"
#include "engine/host/Seeds.h"
#include "engine/scene/Binding.h"
#include "framework/core/Log.h"
#include "framework/utility/Random.h"
#include "game/Game.h"
#include "levels/conversion/DeployUnit.h"
#include "levels/goals/GoalComponent.h"

namespace Gloamrun {

REGISTER_TYPES(DeployUnitArea);

namespace {

constexpr int MostTries = 1000;

Vec3 DrawPoint(const Box& area, JobRandom& random)
{
    const float x = random.NextFloat(area.Min.x, area.Max.x);
    const float y = random.NextFloat(area.Min.y, area.Max.y);
    random.Next(); // The draw for z, which follows from y.
    return {x, y, 0};
}

Vec3 DrawWalkablePoint(const Box& area, JobRandom& random)
{
    for (int tries = 0; tries < MostTries; ++tries) {
        const Vec3 point = DrawPoint(area, random);
        if (MapSystem::PathFindingGrid.GetGridObjectAt(point).IsWalkable)
            return point;
    }
    // After the last failed try the point below is taken unchecked, so it may be blocked, but the
    // caller still gets one point per unit.
    Log::Error("该地区无法创建单位");
    return DrawPoint(area, random);
}

// A unit that draws a weapon of which none is left goes without.
void ArmGroup(const UnitDeployConfig& group, std::span<const Entity> units, const std::string& libraryName)
{
    const auto* library = Game::Config->Get<WeaponDatabase>()->WeaponLibrary.Find(libraryName);
    if (!library)
        return;
    // The stock is copied anew for each group, so a weapon's limit counts within one group and not
    // across the whole area.
    std::vector<WeaponDetail> stock;
    // Weights 3, 0 and 5 leave two weapons in stock and the sums 0, 3 and 8. A roll of 4 hits the
    // sum at index 2, which is `stock[1]`, hence the 1 taken off below. An empty stock draws -1,
    // and the units stay unarmed.
    std::vector<int> sums{0};
    for (const WeaponDetail& detail : *library) {
        if (detail.Weight != 0) {
            stock.push_back(detail);
            sums.push_back(sums.back() + detail.Weight);
        }
    }

    for (const Entity unit : units) {
        const int pick = DeployUnitArea::GetWeightIndex(sums, sums.back()) - 1;
        if (pick < 0 || stock[pick].Limit < 1)
            continue;
        WeaponDetail& weapon = stock[pick];
        // The limit counts draws, so it also falls for `NoWeapon` and when `ArmUnit` fails.
        --weapon.Limit;
        if (weapon.Id != DeployUnit::NoWeapon && ArmUnit(unit, weapon.Id) && GameUtility::IsPlayerEnemy(group.TeamId)) {
            Game::Goal->AddToPictorialBookParas({PictorialBookType::Unit, group.Id});
            Game::Goal->AddToPictorialBookParas({PictorialBookType::Weapon, weapon.Id});
        }
    }
}

} // namespace

void DeployUnitArea::Execute(Vec2 position, Vec2 size, const Gloamrun::UnitDeployController& controller,
                             const CustomBehavior* path, UnitLogicType logic)
{
    JobRandom random(Seeds::Next());
    const Box area = Box::FromCenter(position, size);
    for (const UnitDeployConfig& group : controller.UnitDeployConfigs) {
        std::vector<Vec3> points;
        for (int i = 0; i < group.Number; ++i)
            points.push_back(DrawWalkablePoint(area, random));
        const std::vector<Entity> units = group.Spawn(points);
        ArmGroup(group, units, controller.WeaponLibrary);
        if (path) {
            for (const Entity unit : units)
                path->DeployBehavior(BattleWorld(), unit, logic);
        }
    }
}

int DeployUnitArea::GetWeightIndex(std::span<const int> weights, int total)
{
    const int roll = Utility::Random::GetRandom(total);
    for (int i = 1; i < std::ssize(weights); ++i) {
        // The lower sum belongs to the range and the upper one does not, so neighbouring ranges
        // never share a roll.
        if (weights[i - 1] <= roll && roll < weights[i])
            return i;
    }
    return -1;
}

void DeployUnitArea::OnStarted()
{
    Execute(Object().Position(), Size, UnitDeployController);
}

} // namespace Gloamrun
