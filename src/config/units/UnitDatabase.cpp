/*
 * Looks up unit kinds by id and their upgrades by level; the id alone picks the list, so a zombie
 * kind stored among the humans is never found.
 */
#include "config/units/UnitDatabase.h"

#include "config/Constant.h"
#include "config/Lookup.h"

namespace Gloamrun {

const UpgradeConfig* UnitDataConfig::GetUpgradeConfig(int level) const
{
    return FindForLevel(UpgradeConfigs, level);
}

bool IsZombieUnitId(int unitId)
{
    return unitId >= Constant::DefaultZombieUnitId;
}

const UnitDataConfig* UnitDatabase::FindUnit(int unitId) const
{
    const auto& kinds = IsZombieUnitId(unitId) ? ZombieUnitDataConfigs : HumanUnitDataConfigs;
    return FindBy(kinds, &UnitDataConfig::UnitId, unitId);
}

} // namespace Gloamrun
