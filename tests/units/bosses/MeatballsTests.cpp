/*
 * Grows a sprout into each of three organs and checks how the organ treats zombies and people
 * nearby. Grow brings the sprout to its upgraded state, and the tests then time the organ's own
 * attacks from there, so the dummies have to be placed before it is called.
 */
#include "units/bosses/BossTest.h"
#include "units/bosses/Meatballs.h"

namespace Testing {
namespace {

class OrganTest : public BossTest {
protected:
    // The sprout starts with 100 of 1000 health, must be whole again after 4 seconds, and upgrades
    // within about one more.
    Entity Grow(OrganStyle style)
    {
        const Entity sprout = Prop({});
        world.Add(sprout, SproutData{.OrganStyle = style});
        Hurt(sprout, 900);
        Step(4 * FramesPerSecond);
        EXPECT_EQ(Lost(sprout), 0);
        EXPECT_TRUE(StepUntil([&] { return world.Has<SproutUpgradeSuccess>(sprout); }, FramesPerSecond + 2));
        return sprout;
    }
};

TEST_F(OrganTest, LumpSpreadsMudInRingsAndTakesItAlong)
{
    const Entity zombie = Dummy({1, 0});
    const Entity lump = Grow(OrganStyle::Lump);
    ASSERT_TRUE(StepUntil([&] { return Lost(zombie) > 0; }, FramesPerSecond));
    EXPECT_EQ(Count<MeatMudData>(), 8);
    EXPECT_EQ(Count<HumanData>(), 1);
    // The accepted loss runs from 150 to 300.
    EXPECT_NEAR(Lost(zombie), 225, 75);
    EXPECT_TRUE(world.Has<SlowDown>(zombie));

    // The second ring adds 16 patches to the first 8. All 24 vanish with the lump.
    EXPECT_TRUE(StepUntil([&] { return Count<MeatMudData>() == 8 + 16; }, 4 * FramesPerSecond));
    Kill(lump);
    Step(4);
    EXPECT_EQ(Count<MeatMudData>(), 0);
}

TEST_F(OrganTest, TentacleWhipsZombiesAndWithersAlone)
{
    const Entity zombie = Dummy({3, 3}), human = Dummy({-1, 0}, Townsperson);
    const Entity tentacle = Grow(OrganStyle::Tentacle);
    world.Remove<Target>(tentacle);
    Step(FramesPerSecond);
    EXPECT_NEAR(Lost(zombie), 200, 50);
    EXPECT_GT(PositionOf(zombie).x, Middle.x + 5);
    Step(3 * FramesPerSecond);
    EXPECT_EQ(Lost(human), 0);

    world.Destroy(human);
    // With the human gone, the tentacle is still there after 87 frames and gone after 92, so it
    // withers in about 3 seconds.
    Step(3 * FramesPerSecond - 3);
    EXPECT_TRUE(world.Exists(tentacle));
    Step(5);
    EXPECT_FALSE(world.Exists(tentacle));
}

TEST_F(OrganTest, MouthHealsWhomItLashesAndThenTakesThreeQuarters)
{
    const Entity zombie = Dummy({0, 4}), behind = Dummy({0, -5});
    // The zombie starts at 400, is first healed to 1000, and then loses 750 of it.
    SetHealthShare(zombie, 0.4f);
    Grow(OrganStyle::Mouth);
    Step(15 * FramesPerSecond + 4);
    EXPECT_EQ(Lost(zombie), 0);
    Step(5 * FramesPerSecond);
    EXPECT_EQ(Lost(zombie), 750);
    EXPECT_EQ(Lost(behind), 0);
}

} // namespace
} // namespace Testing
