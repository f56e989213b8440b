/*
 * Checks the attack timing and animation switching of the unit components on plain values, without
 * a world.
 */
#include "battle/core/UnitComponents.h"

#include <gtest/gtest.h>

namespace Gloamrun {
namespace {

TEST(UnitComponents, AWeaponAndABuffSetThePaceOfAttacks)
{
    AttackData attack(5, 1.5f, 1, 0);
    EXPECT_FLOAT_EQ(attack.AttackInterval(), 1.5f);

    attack.WeaponAttackInterval = 0.8f;
    attack.AttackIntervalFixValue += FixValue{.Ratio = 1};
    // The weapon's 0.8 replaces the unit's own 1.5, and a ratio of 1 divides it by 1 + 1.
    EXPECT_FLOAT_EQ(attack.AttackInterval(), 0.4f);

    attack.LastTarget = Entity{1, 1};
    attack.SetWantToAttack(attack.LastTarget);
    EXPECT_EQ(attack.CurrentAttackTime, 0);
    attack.SetWantToAttack(Entity{2, 1});
    // A new target sets the time to 0.01 short of the 0.4 interval, while the same target above
    // left it at 0.
    EXPECT_FLOAT_EQ(attack.CurrentAttackTime, 0.39f);
}

TEST(UnitComponents, AnAnimationRestartsOnAChangeAnAttackOrByForce)
{
    using enum UnitAnimType;
    const struct {
        UnitAnimType From, Asked;
        bool Force;
        UnitAnimType To;
        bool Restarts;
    } cases[] = {
        {Idle, Move, false, Move, true},       {Move, Move, false, Move, false}, {Move, Move, true, Move, true},
        {Attack, Attack, false, Attack, true}, {Dead, Idle, true, Dead, false},
    };
    for (const auto& expected : cases) {
        // Gives the index of the case, which works because the loop refers to the array's own
        // elements.
        SCOPED_TRACE(&expected - cases);
        UnitData unit{.UnitAnimType = expected.From};
        unit.SwitchAnim(expected.Asked, expected.Force);
        EXPECT_EQ(unit.UnitAnimType, expected.To);
        EXPECT_EQ(unit.NeedPlayAnim, expected.Restarts);
    }
}

} // namespace
} // namespace Gloamrun
