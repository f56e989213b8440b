/*
 * Works out what the next level of an upgrade line costs and gives.
 */
#include "config/UpgradeDatabase.h"

#include "engine/core/Format.h"
#include "framework/utility/Math.h"

namespace Gloamrun {

float UpgradeEffectConfig::GetNextLevelCost(int level) const
{
    // Costs are counted by the level to be reached, so the first purchase, at level 0, asks for
    // level 1.
    return UpgradeCostFormula->GetComputeValue(1, level + 1);
}

float UpgradeEffectConfig::GetNextLevelValue(float value, float statDefault, int level) const
{
    const float base = ComputeType == ComputeType::Pre ? statDefault : 0;
    // The formulas give totals, so the difference is one level's gain: Para 5 times level goes
    // from 10 to 15 after level 2, which adds 5.
    return value + UpgradeFormula->GetComputeValue(base, level + 1) - UpgradeFormula->GetComputeValue(base, level);
}

std::string UpgradeEffectConfig::GetValueText(float value) const
{
    constexpr float FirstAbbreviated = 1000;
    return value < FirstAbbreviated ? FormatValue(value, Unit) : Utility::Math::GetDoubleString(value);
}

} // namespace Gloamrun
