/*
 * Puts a wall between a zombie and a human and watches the way the zombie takes until its bite
 * lands.
 */
#include "battle/core/MapSystem.h"
#include "game/support/FightTest.h"

namespace Gloamrun {
namespace {

using Chase = Testing::FightTest;
using Testing::StepUntil;

TEST_F(Chase, AZombieGoesRoundAWallToBiteTheHumanBehindIt)
{
    // The first row is the top one, so the wall fills x 4 to 5 from y 0 up to 5, and the way round
    // is the row above it.
    Testing::SetMap(world, {".........", "....#....", "....#....", "....#....", "....#....", "....#...."});
    const Entity human = Pacify(Spawn(Townsperson, {5.5f, 0.5f}));
    const Entity zombie = Spawn(Shambler, {3.5f, 0.5f});
    const float fullHp = Hp(human);

    float farthestDetour = 0;
    ASSERT_TRUE(StepUntil([&] {
        EXPECT_TRUE(MapSystem::PathFindingGrid.GetGridObjectAt(PositionOf(zombie)).IsWalkable);
        farthestDetour = std::max(farthestDetour, PositionOf(zombie).y);
        return Hp(human) < fullHp;
    }));
    EXPECT_GE(farthestDetour, 5);
    EXPECT_GT(PositionOf(zombie).x, 5);
}

} // namespace
} // namespace Gloamrun
