/*
 * Checks what a unit is made of when it is spawned: the base values come from the unit database,
 * and player stats, zombie levels and the level's settings change them. These inputs are set
 * before the spawn, since the components are filled from them at that moment. Expected values are
 * computed from the database entry, so they hold when its numbers are changed. The spawn events at
 * the end go through the same making of units and add their own weakening, placing and linking.
 */
#include "battle/ai/Evaluators.h"
#include "battle/core/SpawnEvents.h"
#include "battle/core/UnitFactory.h"
#include "config/NumericalSetup.h"
#include "config/units/UnitDatabase.h"
#include "engine/entities/Transforms.h"
#include "game/support/FightTest.h"
#include "render/sprites/SpriteComponents.h"
#include "units/bosses/PhantomMystery.h"

namespace Gloamrun {
namespace {

class UnitFactoryTest : public Testing::FightTest {
protected:
    // The id must be in the database, because the result of the search is dereferenced directly.
    static const UnitDataConfig& Kind(int unitId) { return *Config<UnitDatabase>().FindUnit(unitId); }
    int Atk(Entity unit) const { return world.Get<AttackData>(unit).BasicAtk; }
};

TEST_F(UnitFactoryTest, EveryKindIsMadeAndShownAtEveryLevelThatChangesIt)
{
    const auto& units = Config<UnitDatabase>();
    for (const auto* kinds : {&units.HumanUnitDataConfigs, &units.ZombieUnitDataConfigs}) {
        for (const UnitDataConfig& kind : *kinds) {
            for (const UpgradeConfig& upgrade : kind.UpgradeConfigs) {
                // Levels are set through the player for zombies only, and before the spawn that is
                // to use them.
                if (kind.UnitType == UnitType::Zombie)
                    SetZombieLevel(kind.UnitId, upgrade.Level);
                const Entity unit = Spawn(kind.UnitId, {15, 15});
                Testing::StepFrames(2);
                // A positive height shows that the unit was given a sprite to draw within the two
                // frames.
                EXPECT_GT(world.Get<SpriteUv>(unit).QuadScale.y, 0) << kind.UnitId;
                world.DestroyAll();
            }
        }
    }
}

TEST_F(UnitFactoryTest, StatsScaleAllZombiesButLevelsOnlyThePlayers)
{
    auto& stats = Player().StatValueDic;
    stats[StatType::ZombieBasicAttributesTimes] = 1.5f;
    stats[StatType::ZombieMeleeDamagePercentage] = 1.19f;
    stats[StatType::ZombieMeleeDamage] = 2.9f;
    stats[StatType::ZombieHealthPercentage] = 2;
    stats[StatType::ZombieHealth] = 10;
    stats[StatType::DamageReduction] = 0.25f;
    SetZombieLevel(Shambler, 4);
    const UnitDataConfig& kind = Kind(Shambler);
    // Both steps cut off the fraction: the percentage result becomes an integer, and the flat 2.9
    // adds just 2. With a base of 10 that is 11 + 2 = 13.
    const int baseMelee = static_cast<int>(kind.Atk * 1.19f) + 2;

    // A zombie outside the player's team takes the stats but not the level.
    const Entity wild = Spawn(Shambler, {1, 1}, Constant::Human2TeamId);
    // The general factor of 1.5 comes last and in whole numbers, so 13 becomes 19.
    EXPECT_EQ(Atk(wild), baseMelee * 3 / 2);
    // Percentage first, then the flat 10, then the general factor over both.
    EXPECT_FLOAT_EQ(Hp(wild), 1.5f * (kind.Hp * 2 + 10));
    EXPECT_EQ(world.Get<DefenseData>(wild).Value, 0.25f);
    EXPECT_EQ(world.Get<AttackData>(wild).BasicAttackInterval, kind.AttackInterval);

    const Entity own = Spawn(Shambler, {2, 1});
    EXPECT_GT(Atk(own), Atk(wild));
    // The level's bonus joins the base health before the factors, so it is multiplied by 2 and by
    // 1.5, hence the 3. The flat 10 is not counted again.
    EXPECT_FLOAT_EQ(Hp(own), Hp(wild) + 3 * NumericalSetup::CalcZombieHpTotalUpgrade(kind.Hp, 4));
    EXPECT_LT(world.Get<AttackData>(own).BasicAttackInterval, kind.AttackInterval);
}

TEST_F(UnitFactoryTest, HumansTakeTheLevelsDifficultyAndAlert)
{
    Player().StatValueDic[StatType::HumanBasicAttributesTimes] = 2;
    Level.DefaultAlertValue = 1.5f;
    const UnitDataConfig& kind = Kind(Townsperson);

    const Entity human = UnitFactory::SpawnUnitEntity(Constant::HumanTeamId, Townsperson, {3, 20, 7});
    // The given z of 7 is replaced by a tenth of y, 20 * 0.1 = 2.
    EXPECT_EQ(world.Get<PositionData>(human).Value, Vec3(3, 20, 2));
    EXPECT_EQ(Atk(human), 2 * kind.Atk);
    EXPECT_EQ(Hp(human), 2 * kind.Hp);
    // Speed may vary between units, so it is held to within a fifth of the kind's speed around the
    // doubled value.
    EXPECT_NEAR(world.Get<SpeedData>(human).Value(), 2 * kind.Speed, 0.2f * kind.Speed);
    EXPECT_EQ(world.Get<UnitData>(human).Offensive, 1.5f);
    EXPECT_TRUE(world.Has<EscapeEvaluate>(human));
}

TEST_F(UnitFactoryTest, OnlyHumansWhoAreNoEnemiesAreMarked)
{
    for (const auto& [unitId, teamId, markers] : {std::tuple{Townsperson, Constant::PlayerZombieTeamId, 1},
                                                  {Townsperson, Constant::StaticTeamId, 1},
                                                  {Townsperson, Constant::Human2TeamId, 0},
                                                  {Shambler, Constant::PlayerZombieTeamId, 0}}) {
        Spawn(unitId, {5, 5}, teamId);
        // The marker is counted by its parent link. Everything is destroyed after each case, so
        // the count starts from zero.
        EXPECT_EQ(Count<ParentData>(), markers) << unitId << " in team " << teamId;
        world.DestroyAll();
    }
}

// A kind that is neither human nor zombie is scaled and tagged as a human, but neither fears nor wears a team marker.
TEST_F(UnitFactoryTest, AnOtherKindIsScaledLikeAHumanButIsNoHuman)
{
    Player().StatValueDic[StatType::HumanBasicAttributesTimes] = 2;
    // Changed in the database entry itself, because the spawn looks the kind up there.
    auto& kind = const_cast<UnitDataConfig&>(Kind(Townsperson));
    kind.UnitType = UnitType::Other;

    const Entity unit = Spawn(Townsperson, {5, 5}, Constant::PlayerZombieTeamId);
    EXPECT_EQ(Hp(unit), 2 * kind.Hp);
    EXPECT_TRUE(world.Has<HumanData>(unit));
    EXPECT_FALSE(world.Has<ZombieData>(unit));
    EXPECT_FALSE(world.Has<EscapeEvaluate>(unit));
    EXPECT_FALSE(world.Has<AlertEvaluate>(unit));
    EXPECT_EQ(Count<ParentData>(), 0);
}

TEST_F(UnitFactoryTest, AnUnknownKindLeavesNothingBehind)
{
    EXPECT_THROW(Spawn(9876, {1, 1}), std::invalid_argument);
    // The failed spawn must not leave a half-made entity in the world.
    EXPECT_EQ(world.EntityCount(), 0);
}

TEST_F(UnitFactoryTest, ABroodIsWeakerAndLeavesThePlayersStatExactlyAsItWas)
{
    // The brood's value shifts the stat instead of replacing it: 1.1 + 0.3 - 1 = 0.4 of the kind's
    // health.
    Player().StatValueDic[StatType::ZombieBasicAttributesTimes] = 1.1f;
    SpawnZombie{.SpawnId = Shambler, .SpawnCount = 3, .SpawnTranslation = {5, 5, 0}, .ZombieAttributeValue = 0.3f}
        .Action();

    // Checked before the loop, which would pass without testing a thing if no zombie had been
    // made.
    EXPECT_EQ(Count<ZombieData>(), 3);
    world.Query<const HPData>().ForEach([&](Entity zombie, const HPData&) {
        EXPECT_NEAR(Hp(zombie), 0.4f * Kind(Shambler).Hp, 0.001f);
        EXPECT_LT(glm::distance(PositionOf(zombie), Vec2(5, 5)), 0.15f);
    });
    // Compared exactly, since adding a float and taking it off again can leave a rounding error in
    // the stat.
    EXPECT_EQ(Player().GetStatValue(StatType::ZombieBasicAttributesTimes), 1.1f);
}

TEST_F(UnitFactoryTest, ACloneJoinsItsCreatorsListIfHeStillExists)
{
    const Entity creator = world.Create<Buffer<PhantomMysteryClone>>();
    // The clone takes over the given 123 health instead of starting with the health of its kind.
    const PhantomMysteryCloneSelf event{.Creator = creator, .SpawnId = Townsperson, .HpData = {Value(500, 123)}};
    event.Action();
    EXPECT_EQ(Hp(world.Get<Buffer<PhantomMysteryClone>>(creator).at(0).Value), 123);

    world.Destroy(creator);
    event.Action();
    // The second clone is made as well, though there is no list left to enter it in.
    EXPECT_EQ(Count<UnitData>(), 2);
}

} // namespace
} // namespace Gloamrun
