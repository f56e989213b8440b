// The player's stats, and the upgrade lines and buildings that raise them.

#include "config/ConfigComponent.h"
#include "config/Lookup.h"
#include "config/UpgradeDatabase.h"
#include "config/VariableDatabase.h"
#include "config/base/MotherBaseBuildingDatabase.h"
#include "engine/core/Lists.h"
#include "game/Game.h"
#include "player/PlayerEvents.h"
#include "player/UserData.h"

namespace Gloamrun {

namespace {

constexpr int HonorForUpgradeLine = 5;

const std::vector<UpgradeEffectConfig>& UpgradeLines()
{
    return Game::Config->Get<UpgradeDatabase>()->UpgradeEffectConfigs;
}

float DefaultOf(StatType stat)
{
    return Game::Config->Get<VariableDatabase>()->DefaultStatValue.GetOr(stat);
}

} // namespace

// The stats have to be rebuilt first, because the limits and the rates of increase below are read
// from them.
void UserData::Update()
{
    UpdateStatValue();
    m_Energy.MaxLimitValue = GetStatValue(StatType::EnergyMaxLimit);
    m_Blood.MaxLimitValue = GetStatValue(StatType::BloodMaxLimit);
    m_Brain.MaxLimitValue = GetStatValue(StatType::BrainMaxLimit);
    EnergyIncreasePerSecond = GetStatValue(StatType::EnergyIncreasePerSecond);
    BloodIncreasePerSecond = GetStatValue(StatType::BloodIncreasePerSecond);
    BrainIncreasePerSecond = GetStatValue(StatType::BrainIncreasePerSecond);
    // Adds nothing to the amounts; it comes after the new limits are set so that Modify works with
    // those.
    for (Currency* limited : {&m_Energy, &m_Blood, &m_Brain})
        limited->Modify(0);
}

void UserData::InitStatValue()
{
    StatValueDic.clear();
    for (const StatType stat : EnumValues<StatType>())
        StatValueDic[stat] = DefaultOf(stat);
}

// Rebuilds every stat from its default, so repeated calls do not pile up bonuses. Whatever
// ModifyStatValue added from elsewhere is gone afterwards; a lasting bonus has to come from an
// upgrade line or the difficulty.
void UserData::UpdateStatValue()
{
    InitStatValue();
    for (const UpgradeEffectConfig& line : UpgradeLines()) {
        const int level = GetUpgradeLevel(line.Id);
        // The bonus is computed from the default and not from the running value, so lines for one
        // stat add up without compounding, in whatever order they come. With a default of 100, two
        // lines that each yield 10 give 120.
        if (line.ComputeType == ComputeType::Pre && level != 0)
            ModifyStatValue(line.StatType, line.UpgradeFormula->GetComputeValue(DefaultOf(line.StatType), level));
    }
    // The rebuild has just wiped the difficulty, so the level chosen last is applied again.
    if (m_DifficultyLevelId)
        SetLevelDifficulty(*m_DifficultyLevelId);
}

float UserData::GetStatValue(StatType stat) const
{
    return StatValueDic.GetOr(stat);
}

void UserData::ModifyStatValue(StatType stat, float amount)
{
    StatValueDic[stat] += amount;
}

// Starts a stat that serves as a factor from its default, or from 1 when the default is zero or
// negative.
void UserData::InitStatValueForStatType(StatType stat)
{
    if (float* value = StatValueDic.Find(stat))
        *value = DefaultOf(stat) > 0 ? DefaultOf(stat) : 1;
}

// Resets the factor before adding, so changing levels replaces the difficulty instead of stacking
// it. With a default of 0 and a difficulty of 2 the factor is 1 + 2 = 3; a level without an entry
// leaves it at 1.
void UserData::SetLevelDifficulty(int levelId)
{
    m_DifficultyLevelId = levelId;
    InitStatValueForStatType(StatType::HumanBasicAttributesTimes);
    if (const int* difficulty = LevelDifficultyDic.Find(levelId))
        ModifyStatValue(StatType::HumanBasicAttributesTimes, static_cast<float>(*difficulty));
}

// Recomputes the totals from the levels of the single lines, so the stored totals cannot drift
// from them.
void UserData::InitData()
{
    UpgradeTypeTotalLevel.clear();
    for (const UpgradeEffectConfig& line : UpgradeLines())
        UpgradeTypeTotalLevel[line.UpgradeType] += GetUpgradeLevel(line.Id);
    // Needs the finished totals, hence the second loop. Comparing with >= catches up on lines
    // whose threshold was passed earlier, without the honor or the announcement that
    // CheckUnlockUpgrade gives.
    for (const UpgradeEffectConfig& line : UpgradeLines()) {
        if (UpgradeTypeTotalLevel[line.UpgradeType] >= line.UnlockLevel)
            UnlockUpgrade(line.Id);
    }
}

int UserData::GetUpgradeLevel(int upgradeId) const
{
    return UpgradeLevelDic.GetOr(upgradeId);
}

void UserData::Upgrade(int upgradeId)
{
    // The id is used as a position here, so the configuration must list each line at the index
    // equal to its Id. One outside the list throws before any level is changed.
    const UpgradeType type = UpgradeLines().at(upgradeId).UpgradeType;
    ++UpgradeLevelDic[upgradeId];
    ++UpgradeTypeTotalLevel[type];
    // Building lines are opened by UpgradeBuilding instead.
    if (type != UpgradeType::Building)
        CheckUnlockUpgrade(type);
    Update();

    // The score is the sum over all types, buildings included: totals of 4 and 3 report 7.
    int score = 0;
    for (const auto& [anyType, total] : UpgradeTypeTotalLevel)
        score += total;
    PlayerEvents::ScoreReached("Upgrade LeaderBoard", std::to_string(score));
}

// True only when the line was not open before; CheckUnlockUpgrade relies on this to reward it
// once.
bool UserData::UnlockUpgrade(int upgradeId)
{
    return AddIfAbsent(UnlockUpgradeList, upgradeId);
}

bool UserData::IsUnlockUpgrade(int upgradeId) const
{
    return Contains(UnlockUpgradeList, upgradeId);
}

void UserData::CheckUnlockUpgrade(UpgradeType type)
{
    const int* total = UpgradeTypeTotalLevel.Find(type);
    if (!total)
        return;
    for (const UpgradeEffectConfig& line : UpgradeLines()) {
        // Upgrade raises a total by one at a time, so equality meets each threshold: a line with
        // UnlockLevel 5 opens as the total goes from 4 to 5. UnlockUpgrade stands last because it
        // changes the list and may run only for a line that matches.
        if (line.UpgradeType != type || line.UnlockLevel != *total || !UnlockUpgrade(line.Id))
            continue;
        OnUnlockUpgrade(line);
        if (type != UpgradeType::Building)
            AnalyzeData.AddHonor(HonorForUpgradeLine);
        PlayerEvents::UpgradeAnnounced(line);
    }
}

void UserData::EnableArea(MotherBaseAreaSwitchType area)
{
    AddIfAbsent(MotherBaseAreaEnableList, area);
}

bool UserData::IsAreaEnabled(MotherBaseAreaSwitchType area) const
{
    return Contains(MotherBaseAreaEnableList, area);
}

// A building counts as constructed by having an entry at all, which starts at level 1.
void UserData::ConstructionComplete(MotherBaseBuildingType building)
{
    MotherBaseBuildingLevelDic.Add(building, 1);
}

bool UserData::IsBuildingConstructionComplete(MotherBaseBuildingType building) const
{
    return MotherBaseBuildingLevelDic.Contains(building);
}

void UserData::UpgradeBuilding(MotherBaseBuildingType building)
{
    int* level = MotherBaseBuildingLevelDic.Find(building);
    const MotherBaseBuildingConfig* config = Game::Config->Get<MotherBaseBuildingDatabase>()->Tables.Find(building);
    if (!level || !config)
        return;
    // Takes the first step above the current level, so the steps must be listed by rising Level,
    // without gaps to match the single increment below. At level 2, steps 2, 3 and 4 give step 3.
    const auto next =
        std::ranges::find_if(config->UpgradeConfigs, [&](const auto& step) { return step.Level > *level; });
    // At the highest step nothing changes.
    if (next == config->UpgradeConfigs.end())
        return;
    ++*level;
    // Lines opened by a building are announced but earn no honor.
    for (const int upgradeId : next->UpgradeItem) {
        UnlockUpgrade(upgradeId);
        if (const UpgradeEffectConfig* line = FindBy(UpgradeLines(), &UpgradeEffectConfig::Id, upgradeId))
            PlayerEvents::UpgradeAnnounced(*line);
    }
}

} // namespace Gloamrun
