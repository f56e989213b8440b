/*
 * Stages a fight on an open map of 30 by 30 with a level that the fixture owns. The constructor
 * prepares resources, tables and map before it resets the battle and lets the systems run; the
 * helpers then spawn units and change their components directly in the world.
 */
#include "game/support/FightTest.h"

#include "battle/ai/Evaluators.h"
#include "battle/core/DamageComponents.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/LevelSystem.h"
#include "battle/core/UnitFactory.h"
#include "config/ReadOnlyVariableData.h"
#include "config/VariableDatabase.h"
#include "config/units/UnitDatabase.h"
#include "engine/entities/Transforms.h"
#include "game/CenterControlComponent.h"
#include "game/support/PresentationTest.h"
#include "levels/goals/GoalComponent.h"
#include "render/SpriteTables.h"

namespace Testing {

using namespace Gloamrun;

FightTest::FightTest() : world(BattleWorld())
{
    constexpr int MapSize = 30;
    LoadResources();
    BakeSpriteTables(*Game::Config);
    ReadOnlyVariableData::Create(Config<VariableDatabase>());
    Player().IncrementalUpdateSkinData();
    SetOpenMap(world, MapSize, MapSize);

    Level.DefaultAlertValue = 1;
    Level.GoldStage = Level.SliverStage = Level.CopperStage = std::nullopt;
    // The goal gets a pointer to the fixture's own level, so later changes to `Level` show through
    // it.
    Game::Goal->LevelDataConfig = &Level;
    world.System<LevelSystem>().ResetBattle(Level);
    CenterControlComponent::SetGameSystemStatus(true);
    CenterControlComponent::IsLevelStart = true;
}

Entity FightTest::Spawn(int unitId, Vec2 position)
{
    // The team follows from the id: zombies join the player's side, all others the humans.
    return Spawn(unitId, position, IsZombieUnitId(unitId) ? Constant::PlayerZombieTeamId : Constant::HumanTeamId);
}

Entity FightTest::Spawn(int unitId, Vec2 position, int teamId)
{
    return UnitFactory::SpawnUnitEntity(teamId, unitId, {position, 0});
}

void FightTest::SetZombieLevel(int unitId, int level)
{
    Player().ZombieDetailDic[unitId].Level = level;
}

Entity FightTest::Arm(Entity unit, int weaponId, int totalBullet)
{
    UnitFactory::EquipWeapon(unit, weaponId, world.Get<BoneData>(unit).LeftHandPos, totalBullet);
    return unit;
}

Entity FightTest::SetHp(Entity unit, float hp)
{
    // Replaces the whole value instead of subtracting from it, so this does not count as damage
    // taken.
    world.Get<HPData>(unit).Hp = Value(hp);
    return unit;
}

Entity FightTest::Pacify(Entity unit)
{
    // Without these evaluators the unit has no attack, escape, alert or protect behaviour to
    // choose; the idle one must be present, as it is told to just stand.
    world.Remove<AttackEvaluate, EscapeEvaluate, AlertEvaluate, ProtectEvaluate>(unit);
    world.Get<IdleEvaluate>(unit).IsJustStand = true;
    return unit;
}

void FightTest::Hurt(Entity unit, float damage)
{
    // Only queues an event and leaves the health as it is, so step the fight before reading the
    // loss.
    world.Append(unit, DamageEvent{.Damage = damage});
}

Vec2 FightTest::PositionOf(Entity entity) const
{
    return world.Get<PositionData>(entity).Value;
}

bool FightTest::IsDead(Entity unit) const
{
    // Existence is asked first, since a unit already removed from the world has no components to
    // look up and counts as dead too.
    return !world.Exists(unit) || world.Has<Dead>(unit);
}

} // namespace Testing
