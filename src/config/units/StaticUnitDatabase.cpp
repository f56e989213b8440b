/*
 * Finds the map's static objects by guid, within a named group or across them all. Both searches
 * run over a table of pointers to the database's own vectors, which the first call of
 * GetFolderConfig fills.
 */
#include "config/units/StaticUnitDatabase.h"

#include "config/Lookup.h"
#include "config/sprites/SpriteSheetDatabase.h"

namespace Gloamrun {

void StaticUnitDataConfig::OnLoaded()
{
    UvScaleData = SpriteSheetDatabase::GetFrame(Sprite);
}

const OrderedMap<std::string, StaticUnitDatabase::FolderConfig>& StaticUnitDatabase::GetFolderConfig() const
{
    // The cache is mutable so that this const method can fill it. Its pointers aim at the vector
    // members themselves, so changing a group's contents needs no rebuild.
    OrderedMap<std::string, FolderConfig>& groups = m_FolderConfigDic.Groups;
    if (groups.empty()) {
        groups = {{"Car", {{"car"}, &CarUnitDataConfigs}},
                  {"Door", {{"door"}, &DoorUnitDataConfigs}},
                  {"Item",
                   {{"item_company", "item_inside", "item_outside", "ietm_special", "window", "building", "collection"},
                    &ItemUnitDataConfigs}},
                  {"Wall", {{"fence", "wall"}, &WallUnitDataConfigs}},
                  {"Tree", {{"tree"}, &TreeUnitDataConfigs}}};
    }
    return groups;
}

const StaticUnitDataConfig* StaticUnitDatabase::FindStaticUnit(const std::string& group, const std::string& guid) const
{
    const FolderConfig* units = GetFolderConfig().Find(group);
    return units ? FindBy(*units->Configs, &StaticUnitDataConfig::StaticUnitGuid, guid) : nullptr;
}

const StaticUnitDataConfig* StaticUnitDatabase::FindStaticUnit(const std::string& guid) const
{
    // Groups are tried in table order, so a guid in both Car and Tree gives the car.
    for (const auto& [name, units] : GetFolderConfig()) {
        if (const StaticUnitDataConfig* unit = FindBy(*units.Configs, &StaticUnitDataConfig::StaticUnitGuid, guid))
            return unit;
    }
    return nullptr;
}

} // namespace Gloamrun
