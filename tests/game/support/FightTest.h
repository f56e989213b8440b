#pragma once

#include "battle/core/BattleWorld.h"
#include "battle/core/UnitComponents.h"
#include "config/Constant.h"
#include "config/levels/LevelDataConfig.h"
#include "game/support/PlayerTest.h"
#include "game/support/TestMap.h"

namespace Testing {

// A running level without screens: the real configuration, a new player, all systems, and open ground of 30 by 30
// cells from the origin. `SetMap(world, rows)` lays another map.
//
//     const Entity guard = Arm(Spawn(Townsperson, {5, 5}), Pistol);
//     const Entity zombie = Spawn(Shambler, {9, 5});
//     ASSERT_TRUE(StepUntil([&] { return IsDead(zombie); }));
class FightTest : public PlayerTest {
protected:
    using Entity = Engine::Entity;

    static constexpr int Townsperson = 0;
    static constexpr int Shambler = Gloamrun::Constant::DefaultZombieUnitId;
    static constexpr int Knife = 0;
    static constexpr int Pistol = 24;

    FightTest();

    // Zombies join the player's team and all others the first human team.
    Entity Spawn(int unitId, Engine::Vec2 position);
    Entity Spawn(int unitId, Engine::Vec2 position, int teamId);
    // Zombies of the kind that are spawned from now on have this level's talents.
    static void SetZombieLevel(int unitId, int level);

    // These give the unit back, so that they nest. -1 bullets never run out.
    Entity Arm(Entity unit, int weaponId, int totalBullet = -1);
    Entity SetHp(Entity unit, float hp);
    // The unit stands where it is and does nothing of its own accord.
    Entity Pacify(Entity unit);

    // Takes effect in the next frame.
    void Hurt(Entity unit, float damage);
    void Kill(Entity unit) { Hurt(unit, static_cast<float>(Gloamrun::Constant::MaxDamage)); }

    float Hp(Entity unit) const { return world.Get<Gloamrun::HPData>(unit).Hp.CurrentValue; }
    Engine::Vec2 PositionOf(Entity entity) const;
    // Also once the body is gone.
    bool IsDead(Entity unit) const;

    template <class... Components>
    int Count()
    {
        return world.Query<>().template All<Components...>().Count();
    }

    static void Step(int frames = 1) { StepFrames(frames); }

    // It has no goals and no time limit. Its alert value of 1 lets humans start fights, and calls no police.
    Gloamrun::LevelDataConfig Level;
    Engine::World& world;
};

} // namespace Testing
