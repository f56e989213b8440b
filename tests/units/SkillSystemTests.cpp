/*
 * Checks the thunder area, the temporary shield and the ghost skill by calling their systems
 * directly instead of having a unit cast them. Chances are set to 0 or 1 and battle time to normal
 * speed, so damage, shield shares and entity counts can be predicted. The fixture changes a static
 * time setting that other tests share, and puts it back when it is destroyed.
 */
#include "battle/combat/Buffs.h"
#include "battle/combat/WeaponComponents.h"
#include "config/skills/CharacterSkillPara.h"
#include "game/support/AbilityTest.h"
#include "units/skills/DefenseShield.h"
#include "units/skills/SageDeadSystem.h"
#include "units/skills/TemporaryArmorSystem.h"
#include "units/skills/ThunderAreaSystem.h"
#include "units/specials/SageDeadData.h"

using namespace Gloamrun;
using namespace Testing;

namespace {

constexpr int Sage = 10027;
constexpr Vec2 Centre{15, 15};

class SkillSystems : public AbilityTest {
protected:
    SkillSystems() { TimeSystem::DefaultTimeSpeed = 1; }
    ~SkillSystems() override { TimeSystem::DefaultTimeSpeed = m_TimeSpeed; }

    // The ample health of a dummy keeps a zombie alive through the blows and makes shield shares
    // easy to work out.
    Entity Zombie(Vec2 position) { return SetHp(Pacify(Spawn(Shambler, position)), DummyHealth); }

    static ThunderData Storm(float burstChance, int bursts, float interval = 0.5f)
    {
        return {.AtkRadius = 2,
                .ThunderDamage = 80,
                .ThunderAreaContinueTime = 2,
                .BurstProbability = burstChance,
                .AreaDamage = 5,
                .AreaBurstDamage = 20,
                .AreaAtkInterval = interval,
                .BurstNumber = bursts};
    }

private:
    // This initializer runs before the constructor's body, so it saves the old speed and not the 1
    // that the body sets.
    float m_TimeSpeed = TimeSystem::DefaultTimeSpeed;
};

TEST_F(SkillSystems, ChargedGroundPulsesAfterEachIntervalAndEndsWithItsTimeOrItsLastBurst)
{
    // Three pulses of 5 fit into the first area. In the second each pulse is a burst of 20, and
    // the second burst ends it early. With no bursts allowed, the third does no damage and is gone
    // within a second.
    struct Case {
        ThunderData Storm;
        float Seconds;
        float Lost;
        // Zero demands an exact match. The last case allows 302.5 give or take 2.5, so 60 pulses
        // (300) and 61 (305) both pass.
        float Tolerance = 0;
    };
    // A pulse needs more than the interval since the last, so one of half a second comes every 16 frames, and one
    // shorter than a frame comes in each of the 60 frames of the area's two seconds.
    const Case cases[] = {
        {Storm(0, 2), 2.5f, 3 * 5},
        {Storm(1, 2), 2.5f, 2 * 20},
        {Storm(0, 0), 1, 0},
        {Storm(0, 2, 0.001f), 2.5f, 60.5f * 5, 0.5f * 5},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Lost);
        // At 1.5 units the human is beyond the bolt's reach but inside the area's radius of 2, so
        // its losses come from the pulses alone. The other, at 2.5, is outside both.
        const Entity human = Dummy(Centre + Vec2(1.5f, 0));
        const Entity far = Dummy(Centre + Vec2(2.5f, 0));
        ThunderAreaSystem::ReleaseThunder(world, {Centre, 0}, 1, test.Storm);
        Step();
        EXPECT_EQ(Lost(far), 0);
        EXPECT_EQ(Lost(human), 0) << "the bolt strikes within 1 unit only";
        Fight(test.Seconds);
        EXPECT_NEAR(Lost(human), test.Lost, test.Tolerance);
        EXPECT_EQ(Count<ThunderAreaData>(), 0);
        // Both are removed so that the next case finds fresh dummies with full health at the same
        // spots.
        world.Destroy(human);
        world.Destroy(far);
    }
}

TEST_F(SkillSystems, ASecondShieldTopsUpTheFirstToItsCapAndCrowdsAddUpToTheirLimit)
{
    TemporaryArmorPara para{};
    para.Radius = 3;
    para.MaxBenefitZombieNumber = 4;
    para.BaseAddDefenseHpProportion = 0.3f;
    para.MaxDefenseHpProportion = 0.5f;
    para.EnemyNumberEffectAddHpProportion = 0.05f;
    para.MaxEnemyEffectAddHpProportion = 0.1f;
    std::vector<Entity> zombies;
    for (int index = 0; index < 9; ++index)
        zombies.push_back(Zombie(Centre + Vec2(0.2f * index, 0)));
    Step();
    TemporaryArmorSystem::GetDefenseShield(world, Centre, para);
    Step(2);
    EXPECT_EQ(Count<DefenseShield>(), 4);
    const Entity shielded = zombies[0];
    // Nine zombies would add 9 x 0.05 = 0.45, but the crowd's bonus stops at 0.1, so the shield is
    // 0.3 + 0.1.
    EXPECT_FLOAT_EQ(world.Get<DefenseShield>(shielded).CurrentHpProportion, 0.4f);
    EXPECT_EQ(CountParticles(SpriteSheetParticleValue::Armor), 4);

    Hurt(shielded, 300);
    Step(2);
    EXPECT_EQ(Lost(shielded), 0);
    EXPECT_FLOAT_EQ(world.Get<DefenseShield>(shielded).CurrentHpProportion, 0.1f);
    // The 300 damage took 0.3 from the shield and nothing from health. Casting again adds 0.4 to
    // the remaining 0.1, which just reaches the cap of 0.5.
    TemporaryArmorSystem::GetDefenseShield(world, Centre, para);
    Step(2);
    EXPECT_FLOAT_EQ(world.Get<DefenseShield>(shielded).CurrentHpProportion, 0.5f);
}

TEST_F(SkillSystems, AGhostVanishesWithoutAVictimAndASageWithoutAWeaponDies)
{
    SageDeadSystem& system = world.System<SageDeadSystem>();
    system.FindEntityAddSkillEffect(world, {Centre, 0}, {.HpProportion = 0.1f, .ContinueTime = 3});
    Step(2);
    EXPECT_EQ(Count<GhostData>(), 0);

    const Entity victim = Dummy(Centre + Vec2(5, 0));
    system.FindEntityAddSkillEffect(world, {Centre, 0}, {.HpProportion = 0.1f, .ContinueTime = 3});
    Fight(0.5f);
    // The victim dies while the ghost is still on its way, so the ghost must vanish without
    // leaving poison on it.
    Kill(victim);
    Step(2);
    EXPECT_EQ(Count<GhostData>(), 0);
    EXPECT_FALSE(world.Has<Poison>(victim));

    const Entity sage = Spawn(Sage, Centre);
    // The second spent alive with a weapon shows that removing the weapon link is what kills the
    // sage.
    Fight(1);
    EXPECT_FALSE(IsDead(sage));
    world.Remove<LinkWeaponData>(sage);
    Step(2);
    EXPECT_TRUE(IsDead(sage));
}

} // namespace
