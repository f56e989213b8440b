/*
 * Tests the rules behind goals, rewards and items, mostly on values parsed from short JSON texts
 * or built in place. Conditions and operators are checked as plain arithmetic, goals by the kind
 * of parameter they hold, and HandleComponent by what it does to entities in a world. The Rewards
 * tests need the configured game, because descriptions take their names from its databases. The
 * catalogue test plays the part of an editor: it fills a list and then calls the handler for a
 * changed list.
 */
#include "battle/core/DamageComponents.h"
#include "battle/core/UnitComponents.h"
#include "config/levels/Goal.h"
#include "config/store/ProductConfig.h"
#include "engine/data/Fields.h"
#include "engine/entities/World.h"
#include "game/support/ConfiguredTest.h"

namespace Gloamrun {
namespace {

template <class T>
T Parse(std::string_view text)
{
    return FromJson<T>(Json::Parse(text), "test");
}

// In plain C++ a comparison of NaN by != is true, so NotEqual is the case that needs care here.
// The values just beside 0.5 show that no tolerance is applied to Equal.
TEST(Condition, ComparesExactlyAndNeverHoldsForNotANumber)
{
    // Below, at and above the threshold.
    const std::pair<Expression, std::array<bool, 3>> cases[] = {
        {Expression::Greater, {false, false, true}},       {Expression::Equal, {false, true, false}},
        {Expression::Less, {true, false, false}},          {Expression::NotEqual, {true, false, true}},
        {Expression::GreaterOrEqual, {false, true, true}}, {Expression::LessOrEqual, {true, true, false}},
    };
    for (const auto& [expression, expected] : cases) {
        const Condition condition{expression, 0.5f};
        EXPECT_EQ((std::array{condition.IsTrue(0.49999f), condition.IsTrue(0.5f), condition.IsTrue(0.50001f)}),
                  expected);
        EXPECT_FALSE(condition.IsTrue(NAN));
    }
    // The value 6 lies outside the six expressions above and must throw rather than count as
    // false.
    EXPECT_THROW(Condition{Expression{6}}.IsTrue(0), std::out_of_range);
}

TEST(ControlGoalValue, TruncatesOnlyWhatItAssigns)
{
    // Each operation is applied to 10 with the operand -2.5. Assignment drops the fraction toward
    // zero and gives -2, where rounding down would give -3. The others keep it: 10 + -2.5 = 7.5
    // and 10 / -2.5 = -4.
    const std::pair<Operator, float> cases[] = {{Operator::Equality, -2},
                                                {Operator::Addition, 7.5f},
                                                {Operator::Subtraction, 12.5f},
                                                {Operator::Multiply, -25},
                                                {Operator::Division, -4}};
    for (const auto& [operation, expected] : cases)
        EXPECT_EQ((ControlGoalValue{"", operation, -2.5f}.Apply(10)), expected);
}

TEST(Goal, ReadsEachParameterByItsKindAndWritesItBack)
{
    // The checks run on a deep copy, so each parameter must keep its kind through the copy as well
    // as through the reading.
    const auto goal = DeepCopy(Parse<Goal>(R"({
        "SubGoals": [{"Para": 90, "GoalType": "Time"}, {"GoalType": "Protect"},
                     {"GoalType": "GoalValue", "Para": {"Key": "Fusion", "Condition": {"Value": 3}}}],
        "SuccessfulResult": [{"ResultType": "Reward", "Para": {"Type": "Skill", "Para": 3}},
                             {"ResultType": "UnlockArea", "Para": {"Value": "Map/Yard"}}]})"));

    EXPECT_EQ(std::get<int>(goal.SubGoals[0].Para), 90);
    // Protect was given no Para, yet it holds a parameter of its own kind with the default weight,
    // not an empty one.
    EXPECT_EQ(std::get<ProtectGoalPara>(goal.SubGoals[1].Para).Weight, 0.2f);
    EXPECT_EQ(std::get<KeyCondition>(goal.SubGoals[2].Para).Condition.Value, 3);
    EXPECT_EQ(std::get<GoalReward>(goal.SuccessfulResult[0].Para), (GoalReward{GoalRewardType::Skill, 3}));
    EXPECT_EQ(std::get<GoalResult::AreaPath>(goal.SuccessfulResult[1].Para).Value, "Map/Yard");

    // The kind decides what a parameter may be: a number is refused for KillAll, and for Currency,
    // although Time and Skill take one.
    EXPECT_THROW(Parse<SubGoal>(R"({"GoalType": "KillAll", "Para": 3})"), DataError);
    EXPECT_THROW(Parse<GoalReward>(R"({"Type": "Currency", "Para": 3})"), DataError);
    // The fraction is dropped, not rounded: 125.9 becomes 125 seconds, or 2:05.
    EXPECT_EQ(MultiStageGoal{125.9f}.GetStageTimeStr(), "2:05");
}

TEST(HandleComponent, ChangesTheEntitiesThatCanTakeIt)
{
    World world;
    // The three entities differ in what they can take: one has a buffer for damage, one is alive
    // but empty, and one is already destroyed and must be passed over without an error.
    const Entity unit = world.Create<Buffer<DamageEvent>>();
    const Entity bare = world.Create();
    const Entity gone = world.Create();
    world.Destroy(gone);
    const auto applyToAll = [&](std::string_view text) {
        for (const Entity entity : {unit, bare, gone})
            Parse<HandleComponent>(text).Invoke(world, entity);
    };

    applyToAll(R"({"ComponentData": {"$type": "TeamIdComponentData", "Value": {"Value": 3}}})");
    applyToAll(R"({"ComponentData": {"$type": "DamageEventBufferElementData", "Value": {"Damage": 40}}})");
    applyToAll(R"({"ComponentData": {"$type": "GoalEffectComponentData", "EffectName": "Shining"}})");
    // A missing TeamId is added to the bare entity, but a damage event goes just to an entity that
    // already has the buffer; none is created for it.
    EXPECT_EQ(world.Get<TeamId>(bare).Value, 3);
    EXPECT_EQ(world.Get<Buffer<DamageEvent>>(unit).at(0).Damage, 40);
    EXPECT_FALSE(world.Has<Buffer<DamageEvent>>(bare));

    applyToAll(R"({"HandleType": "Remove", "ComponentData": {"$type": "TeamIdComponentData"}})");
    EXPECT_FALSE(world.Has<TeamId>(unit));
    applyToAll(R"({"ComponentData": {"$type": "DestroyEntityComponentData"}})");
    // Both living entities are destroyed, and the handle of the third must not disturb the count.
    EXPECT_EQ(world.EntityCount(), 0);
}

using Rewards = Testing::ConfiguredTest;

TEST_F(Rewards, AreScaledTowardZeroAndDescribed)
{
    // Amounts are multiplied by 1.5 and lose their fraction: 3 gives 4, 5 gives 7 and 1 stays 1.
    // Ids must not be scaled, or 10000 would no longer name the Shambler. An unknown item, or a
    // parameter that does not fit its type, gives an empty text instead of an error.
    const std::pair<GoalReward, std::string> cases[] = {
        {GoalReward::GetGoalReward(CurrencyType::Money, 3), "4 Money"},
        {GoalReward::GetGoalReward(10000, 5), "Shambler +7 Exp"},
        {{GoalRewardType::SoulFragment, SoulFragmentReward{DrawIdeaPerson::Witch, 1}}, "1 Witch's Fragments"},
        {{GoalRewardType::UnlockZombie, 10000}, "Shambler"},
        {{GoalRewardType::Skill, 3}, "Second Wind"},
        {{GoalRewardType::Item, 50}, "Bottled Experience"},
        {{GoalRewardType::Item, -1}, ""},
        {{GoalRewardType::Skill, CurrencyReward{}}, ""},
    };
    // Each case is copied, because Ratio changes the reward in place and the table is const.
    for (auto [reward, expected] : cases) {
        reward.Ratio(1.5f);
        EXPECT_EQ(reward.GetRewardDesc(), expected);
    }
}

TEST_F(Rewards, AnItemProductCanBeBoughtOnlyForAUniqueItemAndAnUnknownPurchaseFails)
{
    ItemProductConfig product;
    product.ItemPara = {{50, 1}};
    EXPECT_FALSE(product.CanBuy());
    // One unique item is enough: item 50, which could not be bought alone, is still in the list.
    // Asking the clone shows that the items are copied with the product.
    product.ItemPara.push_back({1, 1});
    EXPECT_TRUE(product.Clone()->CanBuy());

    PurchaseConfig purchase;
    purchase.Id = "murkfolly.quorvex.buy8";
    EXPECT_FALSE(purchase.ExecuteTransaction());
}

// A last entry with id 0 gets the highest id plus one, so 1, 7, 3, 0 ends in 8. Negative ids do
// not pull the number below 1, as -5, 0 shows. A zero before the last entry stays, and a last
// entry that has its number keeps it.
TEST(ItemCatalogue, NumbersOnlyANewLastEntry)
{
    const struct {
        std::vector<int> Ids;
        std::vector<int> Numbered;
    } cases[] = {
        {{}, {}}, {{1, 7, 3, 0}, {1, 7, 3, 8}}, {{0}, {1}}, {{-5, 0}, {-5, 1}}, {{0, 4}, {0, 4}}, {{2, 9}, {2, 9}},
    };
    for (const auto& [ids, numbered] : cases) {
        ItemDatabase items;
        for (const int id : ids)
            items.ItemConfigs.emplace_back(std::make_shared<ExpBottleItemConfig>())->Id = id;
        items.OnItemConfigsChanged();
        std::vector<int> result;
        for (const auto& item : items.ItemConfigs)
            result.push_back(item->Id);
        EXPECT_EQ(result, numbered) << testing::PrintToString(ids);
    }
}

} // namespace
} // namespace Gloamrun
