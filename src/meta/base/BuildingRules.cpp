/*
 * Holds the rules for constructing a base building, raising its level and buying the upgrade lines
 * it offers. Each purchase comes as a pair: a Can function that changes nothing, and a paying
 * function that repeats that check before it takes anything and returns false if it fails. Prices
 * and steps come from the config databases, while levels, balances and pending constructions live
 * in UserData. Construction takes two calls: PayForConstruction takes the cost and marks the type
 * as pending, and CompleteConstruction later finishes it.
 */
#include "meta/base/BuildingRules.h"

#include "config/ConfigComponent.h"
#include "config/UpgradeDatabase.h"
#include "engine/core/Lists.h"
#include "game/Game.h"
#include "player/UserData.h"

namespace Gloamrun::BuildingRules {
namespace {

constexpr int HonorForBuilding = 5;
constexpr int CapPerBuildingLevel = 5;

bool CanAfford(std::span<const CurrencyReward> costs)
{
    return std::ranges::all_of(costs, [](const CurrencyReward& cost) {
        return UserData::Instance().CanAfford(cost.Type, static_cast<double>(cost.Count));
    });
}

void Pay(std::span<const CurrencyReward> costs)
{
    for (const CurrencyReward& cost : costs)
        UserData::Instance().Afford(cost.Type, static_cast<double>(cost.Count));
}

OfferedLine& FindOrAdd(std::vector<OfferedLine>& lines, const UpgradeEffectConfig& line)
{
    // Compares addresses, not contents, so the line must be the database's own object and not a
    // copy. The returned reference lasts only until the next line is added, so use it at once.
    const auto found = std::ranges::find(lines, &line, &OfferedLine::Line);
    return found != lines.end() ? *found : lines.emplace_back(OfferedLine{&line});
}

} // namespace

const MotherBaseBuildingConfig* FindConfig(MotherBaseBuildingType type)
{
    return Game::Config->Get<MotherBaseBuildingDatabase>()->Tables.Find(type);
}

int LevelOf(MotherBaseBuildingType type)
{
    return UserData::Instance().MotherBaseBuildingLevelDic.GetOr(type);
}

const MotherBaseBuildingUpgradeConfig* FindNextLevel(MotherBaseBuildingType type)
{
    const MotherBaseBuildingConfig* config = FindConfig(type);
    if (!config)
        return nullptr;
    // Takes the first step above the current level, which is the next one only if the config lists
    // its steps in ascending order. At level 2, steps 1, 2, 3 and 4 give 3; at the top level the
    // result is null.
    const auto next =
        std::ranges::find_if(config->UpgradeConfigs, [type](const auto& step) { return step.Level > LevelOf(type); });
    return next == config->UpgradeConfigs.end() ? nullptr : &*next;
}

bool CanConstruct(MotherBaseBuildingType type)
{
    const UserData& player = UserData::Instance();
    const MotherBaseBuildingConfig* config = FindConfig(type);
    // A pending type is refused like a finished one, so a second tap during construction can't pay
    // twice.
    if (!config || player.IsBuildingConstructionComplete(type) || Contains(player.PendingConstructions, type))
        return false;
    return CanAfford(config->ConstructionCurrencyCost) &&
           std::ranges::all_of(config->ItemRequires, [&](const ItemRequire& item) { return player.CanUse(item.Id); });
}

bool PayForConstruction(MotherBaseBuildingType type)
{
    if (!CanConstruct(type))
        return false;
    UserData& player = UserData::Instance();
    // FindConfig can't give null here, since CanConstruct has just refused types without a config.
    const MotherBaseBuildingConfig& config = *FindConfig(type);
    player.PendingConstructions.push_back(type);
    Pay(config.ConstructionCurrencyCost);
    for (const ItemRequire& item : config.ItemRequires)
        player.UseItem(item.Id, 1);
    return true;
}

void CompleteConstruction(MotherBaseBuildingType type)
{
    UserData& player = UserData::Instance();
    // Completing twice would grant the honor and count the unlock twice.
    if (player.IsBuildingConstructionComplete(type))
        return;
    player.ConstructionComplete(type);
    player.AnalyzeData.EventKey("UnlockBuilding", 1);
    player.AnalyzeData.AddHonor(HonorForBuilding);
}

bool CanLevelUp(MotherBaseBuildingType type)
{
    const MotherBaseBuildingUpgradeConfig* next = FindNextLevel(type);
    // A building at level 0 can't be levelled up, even when a next step exists and is affordable.
    return LevelOf(type) > 0 && next && CanAfford(next->UpgradeCurrencyCost);
}

bool BuyLevel(MotherBaseBuildingType type)
{
    if (!CanLevelUp(type))
        return false;
    // Paid before the upgrade: FindNextLevel goes by the current level, so afterwards it would
    // give the price of the following step.
    Pay(FindNextLevel(type)->UpgradeCurrencyCost);
    UserData::Instance().UpgradeBuilding(type);
    return true;
}

// Lists the lines of the steps reached so far, with their caps, and masks those that the next
// level brings; later steps are left out. The type must have a config, as it is used without a
// check.
std::vector<OfferedLine> GetOfferedLines(MotherBaseBuildingType type)
{
    const auto& allLines = Game::Config->Get<UpgradeDatabase>()->UpgradeEffectConfigs;
    const int level = LevelOf(type);
    std::vector<OfferedLine> lines;
    int index = 0;
    for (const MotherBaseBuildingUpgradeConfig& step : FindConfig(type)->UpgradeConfigs) {
        for (const int id : step.UpgradeItem) {
            const UpgradeEffectConfig& line = allLines.at(id);
            if (line.NeedHide)
                continue;
            // The cap grows by 5 with each building level and is lower for later steps: at level
            // 3, a reached step at index 1 gives 5 * (3 - 1 + 1) = 15. If several reached steps
            // name the same line, the last one sets its cap.
            if (step.Level <= level)
                FindOrAdd(lines, line).Cap = CapPerBuildingLevel * (level - index + 1);
            else if (step.Level == level + 1)
                FindOrAdd(lines, line).IsMasked = true;
        }
        // Counts every step, even one whose lines are all hidden, because the cap depends on the
        // step's place in the list.
        ++index;
    }
    return lines;
}

float GetUpgradeCost(const UpgradeEffectConfig& line)
{
    return line.GetNextLevelCost(UserData::Instance().GetUpgradeLevel(line.Id));
}

bool CanAffordUpgrade(const UpgradeEffectConfig& line)
{
    return UserData::Instance().CanAfford(line.CostCurrencyType, GetUpgradeCost(line));
}

bool BuyUpgrade(const UpgradeEffectConfig& line)
{
    if (!CanAffordUpgrade(line))
        return false;
    UserData& player = UserData::Instance();
    // The price depends on the line's current level, so it is read before Upgrade raises that
    // level.
    const float cost = GetUpgradeCost(line);
    player.Upgrade(line.Id);
    player.Afford(line.CostCurrencyType, cost);
    player.AnalyzeData.EventKey(fmt::format("{}Upgrade", EnumName(line.UpgradeType)), 1);
    return true;
}

} // namespace Gloamrun::BuildingRules
