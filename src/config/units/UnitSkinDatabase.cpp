/*
 * Finds a unit kind's looks in two steps, first the kind by unit id, then the look by skin id. The
 * first may give null, so check it before the second.
 */
#include "config/units/UnitSkinDatabase.h"

#include "config/Lookup.h"
#include "config/units/UnitDatabase.h"

namespace Gloamrun {

const UnitSkinSpriteConfig* UnitSkinDataConfig::FindSkinSpriteConfig(int skinId) const
{
    return FindBy(UnitSkinSpriteConfigs, &UnitSkinSpriteConfig::SKinId, skinId);
}

const UnitSkinDataConfig* UnitSkinDatabase::FindUnitSkin(int unitId) const
{
    const auto& kinds = IsZombieUnitId(unitId) ? ZombieUnitSkinDataConfigs : HumanUnitSkinDataConfigs;
    return FindBy(kinds, &UnitSkinDataConfig::UnitId, unitId);
}

} // namespace Gloamrun
