/*
 * Computes the worth of an upgrade at a level by four formulas that callers use alike through
 * Formula.
 */
#include "config/Formula.h"

#include "engine/core/Format.h"
#include "engine/data/Fields.h"

#include <cmath>

namespace Gloamrun {

// Registered by name, as configuration fields hold these through a pointer to Formula.
REGISTER_TYPES(PowerFormula, ABFormula, AddProportionalFormula, MulProportionalFormula);

std::string Formula::GetUpgradeValueLabel(int level) const
{
    return FormatValue(GetComputeValue(1, level));
}

float PowerFormula::GetComputeValue(float defaultValue, int level) const
{
    // Subtracting 1 makes level 0 give 0. Para 1.5, level 2 and default 100 give (2.25 - 1) x 100
    // = 125.
    return (std::pow(Para, static_cast<float>(level)) - 1) * defaultValue;
}

std::string PowerFormula::GetUpgradeValueLabel(int level) const
{
    return FormatValue(GetComputeValue(1, level), "P0");
}

float ABFormula::GetComputeValue(float, int level) const
{
    // The default is ignored. A 10, B 2 and level 3 give (10 + 6) x 3 = 48.
    return (A + B * level) * level;
}

float AddProportionalFormula::GetComputeValue(float, int level) const
{
    return Para * level;
}

float MulProportionalFormula::GetComputeValue(float defaultValue, int level) const
{
    return level * defaultValue * Para;
}

std::string MulProportionalFormula::GetUpgradeValueLabel(int level) const
{
    return FormatValue(GetComputeValue(1, level), "P0");
}

} // namespace Gloamrun
