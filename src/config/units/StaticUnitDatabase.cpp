#include "config/units/StaticUnitDatabase.h"

#include "config/Lookup.h"
#include "config/sprites/SpriteSheetDatabase.h"

namespace Gloamrun {

void StaticUnitDataConfig::OnLoaded()
{
    UvScaleData = SpriteSheetDatabase::GetFrame(Sprite);
}

OrderedMap<std::string, const StaticUnitDatabase::Group*> StaticUnitDatabase::GetFolderConfig() const
{
    return {{"Car", &CarUnitDataConfigs},
            {"Door", &DoorUnitDataConfigs},
            {"Item", &ItemUnitDataConfigs},
            {"Wall", &WallUnitDataConfigs},
            {"Tree", &TreeUnitDataConfigs}};
}

const StaticUnitDataConfig* StaticUnitDatabase::FindStaticUnit(const std::string& group, const std::string& guid) const
{
    const Group* units = GetFolderConfig().GetOr(group);
    return units ? FindBy(*units, &StaticUnitDataConfig::StaticUnitGuid, guid) : nullptr;
}

const StaticUnitDataConfig* StaticUnitDatabase::FindStaticUnit(const std::string& guid) const
{
    for (const auto& [name, units] : GetFolderConfig()) {
        if (const StaticUnitDataConfig* unit = FindBy(*units, &StaticUnitDataConfig::StaticUnitGuid, guid))
            return unit;
    }
    return nullptr;
}

} // namespace Gloamrun
