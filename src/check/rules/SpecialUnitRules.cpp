/*
 * Checks the numbers of special abilities that make no sense in play, such as a dig that never
 * ends or a counter that does not start full. A single rule takes one logic-variable type after
 * another, lets ForEachAbility find its objects, and hands the Value of each to a small check.
 * NumberAt reads the number from the content itself, and a fault is put on the field that has to
 * change. The mud's check alone also needs the unit and weapon databases, through
 * LongestAttackInterval.
 */
#include "check/References.h"
#include "config/units/UnitDatabase.h"
#include "config/units/WeaponDatabase.h"

namespace Gloamrun {

namespace {

// The ember's bomb hits and pushes in each of its 55 frames or so.
constexpr double StrongestBombFrame = 0.05;

// Reads the content as written, not the config object built from it.
double NumberAt(const Place& at)
{
    return at.Data().AsNumber();
}

void ExpectPositive(const Place& at)
{
    at.Expect(NumberAt(at) > 0, "must be above 0");
}

// The comparison is exact, which suits whole counts: a counter of 2 beside a limit of 3 is
// reported, at the counter.
void ExpectFull(const Place& ability, const char* counter, const char* limit)
{
    ability[counter].Expect(NumberAt(ability[counter]) == NumberAt(ability[limit]),
                            fmt::format("must equal {}", limit));
}

void ForEachAbility(ContentCheck& check, std::string_view type, const std::function<void(const Place&)>& visit)
{
    check.ForEachOfType(type, [&visit](const Place& at) { visit(at["Value"]); });
}

// Starts from 0, so with no weapons and no humans the mud's delay must still be above 0.
float LongestAttackInterval(ContentCheck& check)
{
    float longest = 0;
    for (const WeaponDataConfig& weapon : check.Get<WeaponDatabase>().Configs)
        longest = std::max(longest, weapon.AttackInterval);
    for (const UnitDataConfig& human : check.Get<UnitDatabase>().HumanUnitDataConfigs)
        longest = std::max(longest, human.AttackInterval);
    return longest;
}

// Type and field names are plain strings that the compiler cannot check; they must match the
// content exactly.
const ContentRule abilities([](ContentCheck& check) {
    ForEachAbility(check, "MinerLogicVariable", [](const Place& miner) {
        miner["DigTime"].Expect(NumberAt(miner["DigTime"]) < NumberAt(miner["MoveTime"]),
                                "must be below MoveTime, or the dig never ends");
    });
    ForEachAbility(check, "MoleLogicVariable", [](const Place& mole) {
        ExpectPositive(mole["MoveNeedTimeRange"]["MinValue"]);
        ExpectFull(mole, "CurrentSpecialAtkNumberOfTimes", "SpecialAtkNumberOfTimes");
    });
    ForEachAbility(check, "BrambleLogicVariable",
                   [](const Place& bramble) { ExpectFull(bramble, "CurrentSurplusNumber", "MostAtkNumber"); });
    ForEachAbility(check, "EnergyNucleationLogicVariable", [](const Place& source) {
        for (const char* stage : {"FirstAddWaitTime", "SecondAddWaitTime", "ThirdAddWaitTime", "LastAddWaitTime"})
            ExpectPositive(source[stage]);
    });
    ForEachAbility(check, "ZombieMotherLogicVariable",
                   [](const Place& mother) { ExpectPositive(mother["ZombieNumber"]); });
    ForEachAbility(check, "MixDataLogicVariable", [](const Place& mix) { ExpectPositive(mix["MixZombieNumber"]); });
    // The limit holds for each field by itself: at 0.05 a frame, 55 frames already add up to 2.75.
    ForEachAbility(check, "EmberLogicVariable", [](const Place& ember) {
        for (const char* field : {"FireBombAtk", "ForceValue"})
            ember[field].Expect(NumberAt(ember[field]) <= StrongestBombFrame, "is too much for every frame");
    });
    // With a longest interval of 3, a delay of 1.5 is reported and 1.6 passes. Testing against the
    // longest covers the shorter ones too.
    ForEachAbility(check, "ZombieMudLogicVariable", [&check](const Place& mud) {
        const Place delay = mud["IncreaseAttackInterval"];
        delay.Expect(NumberAt(delay) > LongestAttackInterval(check) / 2,
                     "must be above half of every attack interval, or the mud speeds its victim up");
    });
});

} // namespace

} // namespace Gloamrun
