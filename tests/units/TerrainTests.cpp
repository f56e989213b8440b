/*
 * Places fire, oil, a black hole and a mine directly in the world and checks whom they affect.
 * Victims stand just inside and just outside each effect's reach, so the positions carry the
 * meaning: fire and oil work by grid cell, the hole and the mine by distance. Creators and
 * protected units stand within reach to show that they are spared.
 */
#include "battle/combat/Buffs.h"
#include "battle/core/DamageComponents.h"
#include "game/support/AbilityTest.h"
#include "units/terrain/BlackHole.h"
#include "units/terrain/Landmine.h"
#include "units/terrain/TerrainSystem.h"

using namespace Gloamrun;
using namespace Testing;

namespace {

using Terrain = AbilityTest;
using Particle = SpriteSheetParticleValue;

TEST_F(Terrain, FireBurnsOnlyInItsOwnCellAndForASecondMore)
{
    const Entity fire = FireTerrainSystem::CreateTerrain(world, {{5.5f, 5.5f, 0}, 3, {.Atk = 7}});
    // The human and the zombie are in opposite corners of cell (5, 5), and the neighbour is in
    // cell (6, 5). Three burns of 7 make the 21 that both sides lose.
    const Entity human = Dummy({5.2f, 5.2f});
    const Entity zombie = Pacify(Spawn(Shambler, {5.8f, 5.8f}));
    const Entity neighbour = Dummy({6.5f, 5.5f});
    Fight(2.6f);
    EXPECT_EQ(Lost(human), 21);
    EXPECT_EQ(Lost(zombie), 21);
    EXPECT_EQ(Lost(neighbour), 0);

    world.Destroy(fire);
    // The burning state outlives its fire by about a second.
    EXPECT_NEAR(SecondsUntil([&] { return !world.Has<OnFire>(human); }), 1, 0.1f);
}

TEST_F(Terrain, OilSlowsCatchesFireAndBurnsOutIntoAFireThatSpreads)
{
    const auto pour = [&](Vec2 at) {
        return OilTerrainSystem::CreateTerrain(world, {{at, 0}, 0.2f, {.SlowDownRatio = 0.5f, .OilVolume = 3}});
    };
    const Entity near = pour({5.4f, 5.5f});
    const Entity far = pour({5.7f, 5.5f});
    // This patch is 0.2 from the fire, nearer than the first one at 0.3, but it lies in cell 4 and
    // so must not catch. It is also the one that slows the wader.
    const Entity nextCell = pour({4.9f, 5.5f});
    const Entity wader = Dummy({4.5f, 5.5f});
    FireTerrainSystem::CreateTerrain(world, {{5.1f, 5.5f, 0}, 0.2f, {.Atk = 4}});

    Fight(1);
    EXPECT_EQ(world.Get<SpeedData>(wader).FixValue.Ratio, -0.5f);
    EXPECT_EQ(world.Get<FireTerrain>(near).Atk, 4);
    EXPECT_EQ(CountParticles(Particle::FlamePath), 1);
    // The far patch catches about 3 seconds after the start, well after the near one, so the fire
    // spreads from patch to patch.
    EXPECT_NEAR(SecondsUntil([&] { return world.Has<FireTerrain>(far); }), 2, 0.15f);
    EXPECT_FALSE(world.Has<OilTerrain>(near));
    EXPECT_FALSE(world.Has<FireTerrain>(nextCell));
}

TEST_F(Terrain, ABlackHolePullsHarderFartherOutAndSparesItsCreator)
{
    const Entity creator = Dummy({9, 10});
    // At 2.4 it is just within the radius of 2.5, while the nameless dummy at 2.6 is just outside.
    // The creator is nearest of all but must not be listed.
    const Entity inside = Dummy({12.4f, 10});
    Dummy({10, 12.6f});
    Step(2);
    const Entity hole = world.Create(PositionData{{10, 10, 1}}, AttackData{}, BlackHole{creator, 2.5f, 2},
                                     Buffer<BlackHoleDragResultEntity>{});
    Step();
    const auto& dragged = world.Get<Buffer<BlackHoleDragResultEntity>>(hole);
    ASSERT_EQ(dragged.size(), 1);
    EXPECT_EQ(dragged[0].Value, inside);
    // At this distance the pull for one frame is 0.8 of the hole's strength of 2, scaled by the
    // frame time.
    EXPECT_NEAR(world.Get<Buffer<ForceBuffer>>(inside).at(0).Value, FrameTime() * 0.8f * 2, 1e-5f);
    Fight(2);
    EXPECT_LT(PositionOf(inside).x, 11);
}

TEST_F(Terrain, AMineWaitsForAVictimAndHitsAllInRangeOnce)
{
    const Entity creator = Dummy({10, 10});
    const Entity sapper = Dummy({10.5f, 10});
    world.Add(sapper, MinePrevention{.Time = EndlessBuffTime});
    // Exactly 1 unit away is already out of range, so this dummy neither sets off the mine nor is
    // hurt by it.
    const Entity onTheEdge = Dummy({11, 10});
    const Entity mine = world.Create(PositionData{{10, 10, 0}}, AttackData(30, 1, 0, 0), Landmine{creator, 1});
    Fight(1);
    ASSERT_TRUE(world.Exists(mine));

    const Entity human = Dummy({9.5f, 10});
    const Entity zombie = Pacify(Spawn(Shambler, {10, 10.5f}));
    Step(5);
    EXPECT_FALSE(world.Exists(mine));
    EXPECT_EQ(Lost(human), 30);
    EXPECT_EQ(Lost(zombie), 30);
    EXPECT_EQ(Lost(creator) + Lost(sapper) + Lost(onTheEdge), 0);
    // The explosion shows one of three particles, so their sum must be 1 whichever is picked.
    EXPECT_EQ(CountParticles(Particle::Boming1) + CountParticles(Particle::Boming2) + CountParticles(Particle::Boming3),
              1);
}

} // namespace
