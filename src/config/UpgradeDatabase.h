#pragma once

#include "config/ConfigRecord.h"
#include "config/CurrencyType.h"
#include "config/Formula.h"
#include "config/StatType.h"
#include "config/UpgradeType.h"

namespace Gloamrun {

// Only `Pre` lines are added into the player's stats.
NAMED_ENUM(ComputeType, Pre, Calc, PostProcessing);

// An upgrade line, which raises one stat level by level.
struct UpgradeEffectConfig {
    Asset<Sprite> Icon;
    int Id = 0;
    Gloamrun::StatType StatType{};
    std::string Title;
    std::string Label;
    Gloamrun::UpgradeType UpgradeType{};
    // How many levels of its type must have been bought to unlock it.
    int UnlockLevel = 0;
    int MaxLevel = 0;
    std::shared_ptr<Formula> UpgradeFormula;
    // The number format of the stat, such as "P1".
    std::string Unit;
    bool NeedHide = false;
    Gloamrun::ComputeType ComputeType{};
    CurrencyType CostCurrencyType{};
    std::shared_ptr<Formula> UpgradeCostFormula;
    FIELDS(Icon, Id, StatType, Title, Label, UpgradeType, UnlockLevel, MaxLevel, UpgradeFormula, Unit, NeedHide,
           ComputeType, CostCurrencyType, UpgradeCostFormula)

    float GetNextLevelCost(int level) const;
    // What the stat, now at `value`, will be after the next level.
    float GetNextLevelValue(float value, float statDefault, int level) const;
    std::string GetValueText(float value) const;
};

struct UpgradeDatabase : Record {
    // A line's id is its position.
    std::vector<UpgradeEffectConfig> UpgradeEffectConfigs;
    FIELDS(UpgradeEffectConfigs)
};

} // namespace Gloamrun
