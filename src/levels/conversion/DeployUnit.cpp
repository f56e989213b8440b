/*
 * Turns the object of a hand-placed unit into a battle entity. `Convert` first refuses a blocked
 * cell or an unknown unit id, then builds the unit, sets up a boss and registers the entity.
 * Because both checks come first, a refused object reaches neither the entity pool nor the goal.
 */
#include "levels/conversion/DeployUnit.h"

#include "battle/core/CurrentLevel.h"
#include "battle/core/EntityPool.h"
#include "battle/core/GameUtility.h"
#include "battle/core/LevelSystem.h"
#include "battle/core/MapSystem.h"
#include "battle/core/UnitFactory.h"
#include "config/ConfigComponent.h"
#include "config/levels/LevelDataConfig.h"
#include "config/units/UnitDatabase.h"
#include "config/units/WeaponDatabase.h"
#include "engine/scene/Binding.h"
#include "framework/core/Log.h"
#include "framework/localization/Localize.h"
#include "game/CenterControlComponent.h"
#include "game/Game.h"
#include "levels/conversion/Map.h"
#include "levels/goals/GoalComponent.h"
#include "ui/hud/HpBar.h"

namespace Gloamrun {

REGISTER_TYPES(DeployUnit);

namespace {

// A boss who arrives late gives the player the whole window of the current medal anew: gold's opens at the start,
// and each later one where the medal before it that the level has runs out.
void RollBackRatingClock(const LevelDataConfig& level)
{
    const auto stages = level.Stages();
    // With stages that end at 60, 120 and 180 and the clock at 90, the second stage is the first
    // still open, so the clock goes back to 60. At 30 it goes back to 0, and past 180 it is left
    // alone.
    std::optional<float> windowStart;
    for (size_t index = 0; index < stages.size(); ++index) {
        const MultiStageGoal* stage = stages[index];
        if (!stage)
            continue;
        if (stage->Time > Game::Goal->LevelTime) {
            if (index == 0)
                windowStart = 0;
            // The stages before this one are missing from the list, so the start of its window is
            // unknown and the clock stays as it is.
            if (!windowStart)
                return;
            Game::Goal->LevelTime = *windowStart;
            if (LevelSystem::LevelAnalyzeData)
                LevelSystem::LevelAnalyzeData->TotalTime = *windowStart;
            return;
        }
        windowStart = stage->Time;
    }
}

} // namespace

void DeployUnit::Convert(Entity entity, World& world)
{
    if (!IgnorePathFinding && !MapSystem::PathFindingGrid.GetGridObjectAt(Object().Position()).IsWalkable) {
        Log::Error("{} 位置不可寻路", Object().Name);
        return;
    }
    const UnitDataConfig* kind = Game::Config->Get<UnitDatabase>()->FindUnit(UnitId);
    if (!kind) {
        Log::Error("{} (object {}): there is no unit {}", Object().Name, Object().PlacedId, UnitId);
        return;
    }

    // `Other` skips the build but still needs a known `UnitId`, since the boss and registration
    // steps run for it too.
    if (UnitType != UnitType::Other)
        Build(entity, world);
    if (kind->IsBoss) {
        if (Game::MainHUD())
            EntityHpBar::Create(entity, kind->Name);
        if (CenterControlComponent::IsLevelStart && CurrentLevel::Config())
            RollBackRatingClock(*CurrentLevel::Config());
    }
    Register(entity);
}

void DeployUnit::Build(Entity unit, World& world) const
{
    // The factory has to make the entity a unit before the steps below give it a weapon, a path,
    // rewards and a goal.
    UnitFactory::HandleEntity(TeamId, unit, world, UnitId);
    if (UnitType == UnitType::Human && WeaponId != NoWeapon)
        ArmUnit(unit, WeaponId);
    if (CustomBehavior)
        CustomBehavior->DeployBehavior(world, unit, UnitLogicType);
    AddRewardsTo(unit);
    InvokeAddToGoal(unit);
}

void DeployUnit::Register(Entity unit) const
{
    // Ids are unique only within a map; the copies of a template all have the same.
    if (Object().GetInParents<Map>())
        EntityPool::Instance().Add(Object().PlacedId, unit);

    if (!GameUtility::IsPlayerEnemy(TeamId))
        return;
    Game::Goal->AddToPictorialBookParas({PictorialBookType::Unit, UnitId});
    // The weapon is entered only if the database finds it, so a unit without one adds just itself.
    if (Game::Config->Get<WeaponDatabase>()->FindWeapon(WeaponId))
        Game::Goal->AddToPictorialBookParas({PictorialBookType::Weapon, WeaponId});
}

} // namespace Gloamrun
