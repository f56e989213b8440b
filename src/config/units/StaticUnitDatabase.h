#pragma once

#include "config/ConfigRecord.h"
#include "config/EffectDeployConfig.h"
#include "render/sprites/SpriteUvScaleData.h"

namespace Gloamrun {

// A kind of thing that stands on a map.
struct StaticUnitDataConfig {
    Asset<Engine::Sprite> Sprite;
    std::string StaticUnitGuid;
    std::string Name;
    int Hp = 0;
    // A name for `SpriteSheetDatabase::FindAnimator`, or empty.
    std::string SpriteSheetAnimator;
    // What it turns into when it is destroyed, or empty.
    std::string BrokenStaticUnitGuid;
    std::optional<EffectDeployConfig> EffectOnDestroy;
    FIELDS(Sprite, StaticUnitGuid, Name, Hp, SpriteSheetAnimator, BrokenStaticUnitGuid, EffectOnDestroy)

    // Taken from the sprite on loading.
    SpriteUvScaleData UvScaleData{};
    void OnLoaded();
};

struct StaticUnitDatabase : Record {
    using Group = std::vector<StaticUnitDataConfig>;

    // A group of the map's objects, and the art folders that the authoring tools fill it from.
    struct FolderConfig {
        std::vector<std::string> FolderNames;
        const Group* Configs = nullptr;
    };

    Group CarUnitDataConfigs;
    Group DoorUnitDataConfigs;
    Group ItemUnitDataConfigs;
    Group TreeUnitDataConfigs;
    Group WallUnitDataConfigs;
    FIELDS(CarUnitDataConfigs, DoorUnitDataConfigs, ItemUnitDataConfigs, TreeUnitDataConfigs, WallUnitDataConfigs)

    // The groups "Car", "Door", "Item", "Wall" and "Tree", in the order in which their sprites are baked. Built on
    // first use and kept.
    const OrderedMap<std::string, FolderConfig>& GetFolderConfig() const;

    const StaticUnitDataConfig* FindStaticUnit(const std::string& group, const std::string& guid) const;
    // In any group.
    const StaticUnitDataConfig* FindStaticUnit(const std::string& guid) const;

private:
    // It points into its own database, so a copy of the database starts without one.
    struct FolderConfigCache {
        OrderedMap<std::string, FolderConfig> Groups;

        FolderConfigCache() = default;
        FolderConfigCache(const FolderConfigCache&) {}
        FolderConfigCache& operator=(const FolderConfigCache&)
        {
            Groups = {};
            return *this;
        }
    };
    mutable FolderConfigCache m_FolderConfigDic;
};

} // namespace Gloamrun
