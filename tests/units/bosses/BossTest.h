#pragma once

#include "battle/ai/Actions.h"
#include "battle/core/TargetComponents.h"
#include "battle/core/TimeSystem.h"
#include "game/support/FightTest.h"
#include "render/particles/ParticleComponents.h"
#include "units/frame/Abilities.h"
#include "units/frame/BossBehavior.h"

namespace Testing {

using namespace Gloamrun;
using Abilities::ChooseBehavior;
using Abilities::Particle;

// A stage for one boss's moves, with zombies that only stand there and take them.
class BossTest : public FightTest {
protected:
    static constexpr float DummyHp = 1000;
    static constexpr int FramesPerSecond = 30;
    static constexpr Vec2 Middle{15.5f, 15.5f};

    // Frames are counted in these tests, so battle time must not run faster than they do.
    BossTest() { TimeSystem::DefaultTimeSpeed = 1; }

    // The boss stays in place and aims at anything in sight, but its ordinary blows do nothing.
    Entity SpawnRooted(int unitId, Vec2 position = Middle)
    {
        constexpr float EverywhereInSight = 12;
        const Entity boss = Spawn(unitId, position);
        world.Get<SpeedData>(boss).BasicValue = Value(0);
        AttackData& attack = world.Get<AttackData>(boss);
        attack = AttackData(0, attack.BasicAttackInterval, EverywhereInSight, 0);
        return boss;
    }

    Entity Dummy(Vec2 offset, int unitId = Shambler) { return Pacify(SetHp(Spawn(unitId, Middle + offset), DummyHp)); }

    // A thing that the horde can attack.
    Entity Prop(Vec2 offset, int teamId = Constant::HumanTeamId)
    {
        const Vec3 position{Middle + offset, 0};
        return world.Create(PositionData{position}, WorldTransform::At(position), RotationData{}, BoundsData{},
                            Target{}, TeamId{teamId}, HPData{Value(DummyHp)}, Buffer<DamageEvent>{},
                            Buffer<RestoreHpEvent>{});
    }

    void AwaitAttack(Entity boss)
    {
        ASSERT_TRUE(StepUntil([&] { return world.Has<AttackAction>(boss); }));
    }

    void SetHealthShare(Entity unit, float share)
    {
        SetHp(unit, DummyHp);
        world.Get<HPData>(unit).Hp.CurrentValue = share * DummyHp;
    }

    float Lost(Entity unit) const { return DummyHp - Hp(unit); }

    int CountParticles(Particle id)
    {
        int count = 0;
        world.Query<const SpriteSheetParticleData>().ForEach(
            [&](const SpriteSheetParticleData& particle) { count += particle.Id == static_cast<int>(id); });
        return count;
    }

    // Stops the battle for a second, in which nothing may be hurt and no particle made.
    void ExpectQuietPause(Entity victim)
    {
        TimeSystem::Pause();
        Step(3);
        const float hp = Hp(victim);
        const int particles = Count<ParticleData>();
        Step(FramesPerSecond);
        EXPECT_EQ(Hp(victim), hp);
        EXPECT_EQ(Count<ParticleData>(), particles);
        TimeSystem::Resume();
    }
};

} // namespace Testing
