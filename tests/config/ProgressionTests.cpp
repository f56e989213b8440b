/*
 * Tests how units, upgrades and skills grow with their level, and which components their logic
 * gives to an entity. The numeric tests compare formulas and curves with worked values. The
 * database tests check which record an id, a level or a group name leads to. The logic tests parse
 * a variable from JSON, let it add its components to an entity and look at what the entity then
 * has.
 */
#include "battle/combat/WeaponComponents.h"
#include "battle/core/UnitComponents.h"
#include "config/NumericalSetup.h"
#include "config/UpgradeDatabase.h"
#include "config/skills/CharacterSkillDatabase.h"
#include "config/skills/CharacterSkillPara.h"
#include "config/units/StaticUnitDatabase.h"
#include "config/units/UnitDatabase.h"
#include "engine/data/Fields.h"
#include "engine/entities/EntityStore.h"
#include "game/support/FightTest.h"
#include "units/specials/MixData.h"
#include "units/specials/SmokerData.h"
#include "units/specials/TrackerData.h"

#include <gmock/gmock.h>

namespace Gloamrun {
namespace {

using namespace NumericalSetup;

template <class T>
std::shared_ptr<T> Parse(std::string_view text)
{
    // Parsing into a shared pointer lets $type choose the derived class, so a test asks for the
    // base and gets the kind named in its text.
    return FromJson<std::shared_ptr<T>>(Json::Parse(text), "test");
}

// The base value is 200. The power formula gives its growth over the base: 200 * (1.1^2 - 1) = 42,
// labelled 21%, and nothing at level 0. The multiplied one gives 200 * 0.05 * 3 = 30, labelled
// 15%, while the added one gives 1.5 * 3 = 4.5 whatever the base, so its label is a plain number.
TEST(Formula, GivesTheValueAndTheLabelOfALevel)
{
    const struct {
        const char* Data;
        int Level;
        float Value;
        const char* Label;
    } cases[] = {
        {R"({"$type": "PowerFormula", "Para": 1.1})", 2, 42, "21%"},
        {R"({"$type": "PowerFormula", "Para": 1.1})", 0, 0, "0%"},
        {R"({"$type": "ABFormula", "A": 10, "B": 5})", 3, 75, "75"},
        {R"({"$type": "AddProportionalFormula", "Para": 1.5})", 3, 4.5f, "4.5"},
        {R"({"$type": "MulProportionalFormula", "Para": 0.05})", 3, 30, "15%"},
    };
    for (const auto& test : cases) {
        const auto formula = Parse<Formula>(test.Data);
        EXPECT_NEAR(formula->GetComputeValue(200, test.Level), test.Value, 1e-3) << test.Data;
        EXPECT_EQ(formula->GetUpgradeValueLabel(test.Level), test.Label);
    }
}

TEST(UpgradeLine, PreviewsTheNextLevel)
{
    UpgradeEffectConfig line{.UpgradeFormula = Parse<Formula>(R"({"$type": "MulProportionalFormula", "Para": 0.5})"),
                             .Unit = "F1",
                             .UpgradeCostFormula = Parse<Formula>(R"({"$type": "ABFormula", "A": 10, "B": 5})")};
    // The cost is that of the level being bought: at level 2 it is the formula's value for level
    // 3.
    EXPECT_EQ(line.GetNextLevelCost(2), 75);
    // One more level adds 0.5 * 200 = 100 to the current 400. The unit F1 gives one decimal, but
    // from the next check on it is seen that thousands are shortened with two decimals and a K.
    EXPECT_EQ(line.GetValueText(line.GetNextLevelValue(400, 200, 2)), "500.0");
    EXPECT_EQ(line.GetValueText(1500), "1.50K");
    line.ComputeType = ComputeType::Calc;
    // With Calc the formula is not applied, and the current value comes back unchanged.
    EXPECT_EQ(line.GetNextLevelValue(400, 200, 2), 400);
}

TEST(NumericalSetup, FollowsTheCurvesOfHonourExperienceAndPower)
{
    // The fields are the level, the points gained within it and the points it needs. Level 1 needs
    // 10 and level 2 needs 20, so 30 points in total just reach level 3 with nothing left over.
    EXPECT_EQ(GetHonorLevel(9), (HonorLevel{1, 9, 10}));
    EXPECT_EQ(GetHonorLevel(10), (HonorLevel{2, 0, 20}));
    EXPECT_EQ(GetHonorLevel(30), (HonorLevel{3, 0, 30}));
    EXPECT_EQ(CalcUpgradeZombieExp(0, 1), 30);
    EXPECT_EQ(CalcUpgradeZombieExp(2, 1), 67);
    EXPECT_EQ(CalcUpgradeZombieExp(1, 2), 90);

    AttackData attack;
    attack.BasicAtk = 6;
    attack.WeaponAtk = 4;
    attack.BasicAttackInterval = 0.5f;
    EXPECT_EQ(GetBattleCalcPower(attack, {Value(100, 1)}), 40);
}

TEST(NumericalSetup, TheGainsOfSingleLevelsAddUpToTheTotals)
{
    EXPECT_FLOAT_EQ(CalcZombieHpTotalUpgrade(100, 3), 40);
    EXPECT_FLOAT_EQ(CalcZombieSpeedTotalUpgrade(2, 3), 0.2f);
    EXPECT_FLOAT_EQ(CalcZombieAtkTotalUpgrade(100, 3), 10);
    EXPECT_FLOAT_EQ(CalcZombieAtkSpeedTotalUpgrade(2, 3), 0.1f);
    // Summed from level 1 up, the differences between neighbouring totals leave just the last
    // total less the one at level 0. If each single gain matches its difference, the two sets of
    // functions agree up to the highest level. A change to one curve therefore needs the same
    // change in its partner.
    for (int level = 1; level <= ZombieMaxLevel; ++level) {
        const auto gain = [level](auto total, auto base) { return total(base, level) - total(base, level - 1); };
        EXPECT_NEAR(gain(CalcZombieHpTotalUpgrade, 100), CalcZombieHpUpgrade(100, level), 1e-4);
        EXPECT_NEAR(gain(CalcZombieSpeedTotalUpgrade, 2.0f), CalcZombieSpeedUpgrade(2, level), 1e-4);
        EXPECT_NEAR(gain(CalcZombieAtkTotalUpgrade, 100), CalcZombieAtkUpgrade(100, level), 1e-4);
        // The single-level partner of the attack speed total is named after the interval, yet it
        // must give the same amount with the same sign.
        EXPECT_NEAR(gain(CalcZombieAtkSpeedTotalUpgrade, 2.0f), CalcZombieAtkIntervalUpgrade(2, level), 1e-4);
    }
}

TEST(UnitDatabase, SplitsIdsAndFindsTheEntryOfALevel)
{
    UnitDatabase units;
    // The unit with id 10000 is in the human list but is not found, because ids from 10000 on are
    // not looked up there.
    units.HumanUnitDataConfigs = {{.UnitId = 10000}, {.UnitId = 9999}};
    EXPECT_EQ(units.FindUnit(9999), &units.HumanUnitDataConfigs[1]);
    EXPECT_EQ(units.FindUnit(10000), nullptr);

    // The entry that applies is the last one whose level is not above the one asked for: level 5
    // still uses entry 3, and 99 uses entry 6. Below the first entry there is none, and the result
    // is null.
    const UnitDataConfig unit{.UpgradeConfigs = {{.Level = 1}, {.Level = 3}, {.Level = 6}}};
    EXPECT_EQ(unit.GetUpgradeConfig(0), nullptr);
    for (const auto& [level, entry] : {std::pair{1, 1}, {2, 1}, {3, 3}, {5, 3}, {6, 6}, {99, 6}})
        EXPECT_EQ(unit.GetUpgradeConfig(level)->Level, entry);
}

TEST(StaticUnitDatabase, KeepsItsGroupsAndACopyFindsItsOwnRecords)
{
    StaticUnitDatabase props;
    props.WallUnitDataConfigs = {{.StaticUnitGuid = "fence_low"}};
    // The groups are built before the copy below is made, so the test would catch a copy whose
    // groups still point at the records of the original.
    const auto& groups = props.GetFolderConfig();
    EXPECT_EQ(&props.GetFolderConfig(), &groups);
    std::vector<std::string> names;
    for (const auto& [name, group] : groups)
        names.push_back(name);
    EXPECT_THAT(names, testing::ElementsAre("Car", "Door", "Item", "Wall", "Tree"));

    const StaticUnitDatabase copy = props;
    EXPECT_EQ(copy.FindStaticUnit("Wall", "fence_low"), &copy.WallUnitDataConfigs[0]);
    EXPECT_EQ(copy.FindStaticUnit("Tree", "fence_low"), nullptr);
    // A group name that does not exist gives null, just like an id that is missing from an
    // existing group.
    EXPECT_EQ(copy.FindStaticUnit("Roof", "fence_low"), nullptr);
}

using MixedLogic = Testing::FightTest;

// A draw gives two logics: either both unit logics, or one of them with the weapon logic. The
// outcomes record the Atk of the smoker, with 0 for none, and whether the tracker is there. The
// many draws are there so that each of the three combinations turns up.
TEST_F(MixedLogic, AMixedKindDrawsOneOrTwoDifferentLogics)
{
    Json data = Json::Parse(R"({"$type": "MixIIDataLogicVariable", "WeaponLogicList": [{}], "UnitLogicList": [
        {"$type": "SmokerLogicVariable", "Value": {"Atk": 7}}, {"$type": "TrackerLogicVariable"}]})");
    const auto mixed = Parse<UnitLogicVariableBase>(data.ToText());

    std::set<std::pair<int, bool>> outcomes;
    for (int draw = 0; draw < 200; ++draw) {
        const Entity unit = Spawn(Shambler, {5, 5});
        mixed->AddComponent(world, unit);
        EXPECT_TRUE(world.Has<MixIIData>(unit));
        const SmokerData* smoker = world.Find<SmokerData>(unit);
        // The weapon logic is present exactly when one of the two unit logics is missing.
        EXPECT_EQ(world.Has<LinkWeaponData>(unit), !smoker || !world.Has<TrackerData>(unit));
        outcomes.emplace(smoker ? smoker->Atk : 0, world.Has<TrackerData>(unit));
    }
    EXPECT_EQ(outcomes, (std::set<std::pair<int, bool>>{{7, false}, {0, true}, {7, true}}));

    // With a single unit logic left, two different ones can no longer be drawn, so the data is
    // refused on reading and not at the first draw.
    data.Edit("UnitLogicList").EditItems().pop_back();
    EXPECT_THROW(Parse<UnitLogicVariableBase>(data.ToText()), DataError);
}

using SmokerLogic = Testing::PlayerTest;

TEST_F(SmokerLogic, AddsTheWholePartOfThePlayersRangedDamage)
{
    // The bonus of 3.7 counts as 3, so 7 becomes 10; rounding would give 11. It must be set first,
    // as the damage is fixed when the component is added.
    Player().ModifyStatValue(StatType::ZombieLongRangeDamage, 3.7f);
    EntityStore entities;
    const Entity unit = entities.Create();
    Parse<UnitLogicVariableBase>(R"({"$type": "SmokerLogicVariable", "Value": {"Atk": 7}})")
        ->AddComponent(entities, unit);
    EXPECT_EQ(entities.Get<SmokerData>(unit).Atk, 10);
}

using SkillTexts = Testing::ConfiguredTest;

TEST_F(SkillTexts, ShowWhatTheNextLevelChanges)
{
    const auto energy = [](int amount) {
        return Parse<CharacterSkillPara>(fmt::format(R"({{"$type": "AddEnergyPara", "IncreaseEnergy": {}}})", amount));
    };
    // The amounts are set for levels 1 and 3. Asked at level 1, the text shows 30 alone, since
    // level 2 changes nothing; at level 2 it shows the step from 30 to 45. At level 0 there is no
    // text.
    const CharacterSkillConfig skill{.Label = "[Skill.EnergyLabel]",
                                     .SkillUpgradeConfigs = {{1, energy(30)}, {3, energy(45)}}};
    EXPECT_EQ(skill.GetUpgradeDesc(0), "");
    EXPECT_THAT(skill.GetUpgradeDesc(1), testing::HasSubstr("<color=#A94A45>30</color>"));
    EXPECT_THAT(skill.GetUpgradeDesc(2), testing::HasSubstr("<color=#A94A45>30->45</color>"));
}

} // namespace
} // namespace Gloamrun
