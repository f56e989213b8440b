/*
 * Lets deaths, gains, drops and spawns happen in stepped frames and compares the counters,
 * currencies and unit lists that the systems keep. Player data, level state and the entity pool
 * are reached outside the world, so tests set the values they depend on up front. Where a rule has
 * an exception, the excluded case is often placed beside the counted one, so that one total covers
 * both.
 */
#include "battle/core/AreaComponents.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/DestroyRewards.h"
#include "battle/core/EntityBattlePowerSystem.h"
#include "battle/core/EntityPool.h"
#include "battle/core/LevelSystem.h"
#include "battle/core/MapSystem.h"
#include "battle/core/SpawnerComponents.h"
#include "battle/core/TimeSystem.h"
#include "battle/core/UpdateEntityDataSystem.h"
#include "battle/core/UserDataModifySystem.h"
#include "battle/movement/VehicleComponents.h"
#include "config/NumericalSetup.h"
#include "config/store/ItemDatabase.h"
#include "engine/entities/Transforms.h"
#include "game/CenterControlComponent.h"
#include "game/support/FightTest.h"
#include "levels/goals/GoalComponent.h"
#include "render/scripts/CurrencyDrop.h"
#include "render/scripts/Props.h"
#include "render/sprites/SpriteComponents.h"

namespace Gloamrun {
namespace {

using testing::ElementsAre;
using Testing::StepSeconds;
using Testing::StepUntil;

class BookkeepingTest : public Testing::FightTest {
protected:
    // Income over time would otherwise be mixed into the amounts that Gain and the currency tests
    // measure.
    BookkeepingTest() { Player().BloodIncreasePerSecond = Player().EnergyIncreasePerSecond = 0; }

    // What a frame with these gains adds to the currency.
    double Gain(CurrencyType type, std::initializer_list<float> amounts)
    {
        // Starting from 10 leaves room for a loss to show; from zero, a refused loss and one cut
        // off at zero would look alike.
        Player().SetCurrencyValue(type, 10);
        for (const float amount : amounts)
            world.System<UserDataModifySystem>().GetCurrencyTypeParallelWriter(type).Push(amount);
        Step();
        return Player().GetCurrencyValue(type) - 10;
    }
};

TEST_F(BookkeepingTest, EachDeathCountsOnceAndOnlyEnemiesAreKills)
{
    Player().AnalyzeData.Enable = true;
    // Without infection the dead townspeople stay dead and cannot shift the zombie count.
    Player().StatValueDic[StatType::ProbabilityOfInfection] = 0;
    for (const int team : {Constant::HumanTeamId, Constant::Human2TeamId, Constant::StaticTeamId}) {
        Pacify(Spawn(Townsperson, {5, 5}, team));
        Kill(Spawn(Townsperson, {15, 5}, team));
    }
    Pacify(Spawn(Shambler, {25, 25}));
    Kill(Spawn(Shambler, {25, 20}));
    StepSeconds(2);

    EXPECT_EQ(LevelSystem::DeadCount, 2);
    EXPECT_EQ(LevelSystem::EnemyCount, 2);
    EXPECT_EQ(LevelSystem::HumanCount, 3);
    EXPECT_EQ(LevelSystem::ZombieCount, 1);
    EXPECT_EQ(LevelSystem::LevelAnalyzeData->KillCount, 2);
    EXPECT_NEAR(LevelSystem::LevelAnalyzeData->TotalTime, 2.2f, 0.01f);
    EXPECT_EQ(Player().UserWorld.TotalHumanDeathCount, 2);
    EXPECT_EQ(Player().AnalyzeData.GetInt("KillEnemy"), 2);
    EXPECT_EQ(Player().AnalyzeData.GetInt("HumanDead"), 3);
    EXPECT_EQ(Player().AnalyzeData.GetInt("ZombieDead"), 1);
}

TEST_F(BookkeepingTest, TheLastDeadOfALevelDoNotRiseInTheNext)
{
    // With certain infection the dead man is due to rise once his body goes. The level ends at
    // that moment, and the second townsperson is a living unit for the ending to clear away.
    Player().StatValueDic[StatType::ProbabilityOfInfection] = 1;
    const Entity human = Spawn(Townsperson, {5, 5});
    Spawn(Townsperson, {25, 25});
    Kill(human);
    ASSERT_TRUE(StepUntil([&] { return !world.Exists(human); }));

    CenterControlComponent::IsLevelStart = false;
    bool isOver = false;
    world.System<LevelSystem>().EndLevel({Forever, [&] { isOver = true; }});
    EXPECT_TRUE(isOver);
    EXPECT_EQ(MapSystem::PathFindingGrid.Width, 0);
    Step();
    EXPECT_EQ(Count<UnitData>(), 0);

    Testing::SetOpenMap(world, 10, 10);
    CenterControlComponent::IsLevelStart = true;
    // A rising left over from the old level would show up here as a unit on the new map.
    Step(3);
    EXPECT_EQ(Count<UnitData>(), 0);
}

// A level's opening story may run a human over before the level starts. His flight ends in the seconds of any other,
// where it once went on, growing, until the story ended; a body that merely fell waits for the start, as do the counts.
TEST_F(BookkeepingTest, ABodyFlungBeforeTheStartIsGoneInItsTime)
{
    Player().StatValueDic[StatType::ProbabilityOfInfection] = 0;
    CenterControlComponent::IsLevelStart = false;
    const Entity flung = Spawn(Townsperson, {5, 5});
    const Entity fallen = Spawn(Townsperson, {25, 25});
    world.Add(flung, FlyingBody{{1, 0, -1}});
    world.Add<Dead>(flung);
    Kill(fallen);
    StepSeconds(2.2f);
    EXPECT_LT(world.Get<SpriteColor>(flung).Value.a, 1);

    StepSeconds(1);
    EXPECT_FALSE(world.Exists(flung));
    EXPECT_TRUE(world.Exists(fallen));
    EXPECT_EQ(LevelSystem::DeadCount, 0);

    CenterControlComponent::IsLevelStart = true;
    Step();
    // Only the fallen body is still there to be counted; the flung one was removed while counting
    // stood still.
    EXPECT_EQ(LevelSystem::DeadCount, 1);
}

TEST_F(BookkeepingTest, GainsAreSummedAndScaledByTheKindOfLevel)
{
    UserDataModifySystem::BloodRatio = 2;
    // The sum is scaled once: (1.5 + 2 + 0.5) * 2 = 8. A negative sum, 2 - 5, brings nothing
    // instead of taking currency away, and one NaN spoils its whole sum, so the 3 beside it is
    // dropped too.
    EXPECT_EQ(Gain(CurrencyType::Blood, {1.5f, 2, 0.5f}), 8);
    EXPECT_EQ(Gain(CurrencyType::Blood, {2, -5}), 0);
    EXPECT_EQ(Gain(CurrencyType::Energy, {3, NAN}), 0);

    Level.LevelType = LevelType::EndLess;
    EXPECT_EQ(Gain(CurrencyType::Blood, {4}), 0);
    EXPECT_EQ(Gain(CurrencyType::Energy, {4}), 4);

    // Without a level configuration blood counts as it comes: the ratio of 2 is still set but not
    // applied.
    Game::Goal->LevelDataConfig = nullptr;
    EXPECT_EQ(Gain(CurrencyType::Blood, {4}), 4);
}

TEST_F(BookkeepingTest, TheDeadDropTheirCurrencyOnce)
{
    const double before = Player().GetCurrencyValue(CurrencyType::Money);
    const Entity human = Spawn(Townsperson, {5, 5});
    world.Add(human, Buffer<DestroyRewardData>{{{CurrencyType::Money, 7}}, {{CurrencyType::Money, 30}}});
    Step(5);
    EXPECT_EQ(SceneObject::FindOfType<CurrencyDrop>(), nullptr);

    Kill(human);
    StepSeconds(10);
    EXPECT_NEAR(Player().GetCurrencyValue(CurrencyType::Money), before + 37, 0.001);
}

TEST_F(BookkeepingTest, ADroppedItemWaitsForATapAndIsNotDroppedForItsOwner)
{
    const auto& items = Config<ItemDatabase>().ItemConfigs;
    // The item needs a prefab to appear, must be unowned so that it may drop, and has no pick-up
    // events that could add effects of their own.
    const auto found = std::ranges::find_if(items, [](const auto& item) {
        return item->Prefab && item->OnPickUpEvents.empty() && !Player().HasItem(item->Id);
    });
    ASSERT_NE(found, items.end());
    const int id = (*found)->Id;
    const auto dropItem = [&] {
        // One of the three entries yields a pick-up, and at its own position 8, 9 instead of the
        // entity's 1, 1. The second has 0 as its last value, the third an id of -5.
        world.Create(WorldTransform::At({1, 1, 0}), DestroyTag{},
                     Buffer<DestroyRewardItem>{{{id, true, {8, 9, 0}, 1}}, {{id, false, {}, 0}}, {{-5, false, {}, 1}}});
        Step(3);
        return SceneObject::FindAllOfType<Props>();
    };

    const std::vector<Props*> pickUps = dropItem();
    ASSERT_EQ(pickUps.size(), 1u);
    EXPECT_EQ(pickUps[0]->OriginalPos, Vec3(8, 9, 0));
    EXPECT_FALSE(Player().HasItem(id));
    pickUps[0]->OnCollected();
    Step(2);
    EXPECT_TRUE(Player().HasItem(id));
    EXPECT_EQ(dropItem().size(), 1u);
}

TEST_F(BookkeepingTest, ASpawnerCopiesItsTemplatesByBattleTime)
{
    Buffer<SpawnElement> templates;
    for (const int unitId : {Townsperson, Shambler}) {
        templates.push_back({Pacify(Spawn(unitId, {0, 0}, Constant::StaticTeamId))});
        // The mark hides the templates from counts, which is why no units are found during the
        // pause although two exist.
        world.Add<EntityTemplate>(templates.back().Value);
    }
    const UnitSpawnerData everySecond{.SpawnIntervalRange = {1, 1}, .NextSpawnTime = 0.5f};
    world.Create(everySecond, templates, PositionData{{20, 20, 2}});
    world.Create(everySecond, Buffer<SpawnElement>{}, PositionData{});

    TimeSystem::Pause();
    StepSeconds(2);
    EXPECT_EQ(Count<UnitData>(), 0);
    TimeSystem::Resume();
    ASSERT_TRUE(StepUntil([&] { return Count<UnitData>() > 0; }, 0.6));
    EXPECT_EQ(PositionOf(world.Query<UnitData>().First()), Vec2(20, 20));
    // These are 15.95 seconds of battle time, enough for 15 more spawns after the first and just
    // short of another.
    StepSeconds(14.5);
    EXPECT_EQ(Count<UnitData>(), 16);
    EXPECT_GT(Count<HumanData>(), 0);
    EXPECT_GT(Count<ZombieData>(), 0);
}

TEST_F(BookkeepingTest, UpgradesStrengthenTheFirstHumanTeamOncePerLevel)
{
    Player().UpgradeTypeTotalLevel[UpgradeType::Ability] = 3;
    Player().UpgradeTypeTotalLevel[UpgradeType::Building] = 4;
    const Entity first = Pacify(Spawn(Townsperson, {5, 5}));
    const Entity second = Pacify(Spawn(Townsperson, {25, 25}, Constant::Human2TeamId));
    Step(3);
    // Arriving after the upgrades were handed out, this one goes without until ResetEnemyLevel
    // lets them be given again.
    const Entity late = Pacify(Spawn(Townsperson, {5, 25}));
    Step(3);
    EXPECT_EQ(Hp(first), Hp(second) + 35);
    EXPECT_EQ(world.Get<AttackData>(first).BasicAtk, world.Get<AttackData>(second).BasicAtk + 3);
    EXPECT_EQ(Hp(late), Hp(second));

    world.System<UpdateEntityDataSystem>().ResetEnemyLevel();
    Step();
    EXPECT_EQ(Hp(late), Hp(second) + 35);
}

TEST_F(BookkeepingTest, AnAreaListsWhatIsStrictlyInsideColumnByColumn)
{
    const Vec3 centre{10.75f, 10.5f, 0};
    // The area reaches from 9.25 to 12.25 across and from 9.5 to 11.5 in height. Two units stand
    // just inside and two exactly on an edge. The far column is spawned first, so the expected
    // order cannot come from the order of creation.
    const Entity area = world.Create(RectArea{{3, 2}}, WorldTransform::At(centre), Buffer<ResultEntityBuffer>{});
    const Entity farColumn = Spawn(Shambler, {12.2f, 9.6f});
    const Entity nearColumn = Spawn(Shambler, {9.3f, 11.4f});
    Spawn(Shambler, {12.25f, 10.5f});
    Spawn(Shambler, {10.5f, 11.5f});
    Step(2);

    using testing::Field;
    EXPECT_THAT(world.Get<Buffer<ResultEntityBuffer>>(area), ElementsAre(Field(&ResultEntityBuffer::Value, nearColumn),
                                                                         Field(&ResultEntityBuffer::Value, farColumn)));
}

TEST_F(BookkeepingTest, BattlePowerCountsTheLivingOfTheFirstHumanTeam)
{
    const Entity human = Spawn(Townsperson, {5, 5});
    Spawn(Townsperson, {5, 5}, Constant::Human2TeamId);
    world.Add<Dead>(Spawn(Townsperson, {5, 5}));
    const double power = NumericalSetup::GetBattleCalcPower(world.Get<AttackData>(human), world.Get<HPData>(human));
    // The power of the one counted unit is spread over 900 cells and given per thousand. Without a
    // map the result is zero and not a division by nothing.
    EXPECT_DOUBLE_EQ(EntityBattlePowerSystem::MeasureDensity(world), power / 900 * 1000);

    MapSystem::DisposePathFindingGrid();
    EXPECT_EQ(EntityBattlePowerSystem::MeasureDensity(world), 0);
}

TEST_F(BookkeepingTest, ThePoolRefusesASecondEntityForOnePlacedObject)
{
    EntityPool& pool = EntityPool::Instance();
    const Entity entity = world.Create();
    pool.Add(12, entity);
    // The refused entity must not replace the first. The pool is a single instance, so clearing it
    // at the end also keeps entry 12 out of later tests.
    EXPECT_THROW(pool.Add(12, world.Create()), std::invalid_argument);
    EXPECT_EQ(pool.GetEntity(12), entity);
    pool.Clear();
    EXPECT_FALSE(pool.GetEntity(12));
}

} // namespace
} // namespace Gloamrun
