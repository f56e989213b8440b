#pragma once

#include "config/ConfigRecord.h"
#include "config/GoalReward.h"

namespace Gloamrun {

struct PictorialBookBaseCollection;

// A set of a collection book, which pays a reward when all its members are found.
struct PictorialBookCollectionConfigBase {
    Asset<Sprite> Icon;
    std::string Id;
    std::string Name;
    std::string Desc;
    // The ids of its weapons, units or levels, as decimal texts.
    std::vector<std::string> SubItem;
    std::vector<GoalReward> RewardList;
    FIELDS(Icon, Id, Name, Desc, SubItem, RewardList)

    // Its name and description, for lists of sets.
    std::string GetLabel() const;
};

struct WeaponPictorialBookCollectionConfig : PictorialBookCollectionConfigBase {
    std::shared_ptr<PictorialBookBaseCollection> Convert() const;
    // The possible members, by name and id text.
    static std::vector<std::pair<std::string, std::string>> GetItemList();
};

struct UnitPictorialBookCollectionConfig : PictorialBookCollectionConfigBase {
    std::shared_ptr<PictorialBookBaseCollection> Convert() const;
    // The possible members, by name and id text.
    static std::vector<std::pair<std::string, std::string>> GetItemList();
};

struct LevelPictorialBookCollectionConfig : PictorialBookCollectionConfigBase {
    std::shared_ptr<PictorialBookBaseCollection> Convert() const;
    // The possible members, by name and id text.
    static std::vector<std::pair<std::string, std::string>> GetItemList();
};

struct PictorialBookDatabase : Record {
    std::vector<WeaponPictorialBookCollectionConfig> WeaponValues;
    std::vector<UnitPictorialBookCollectionConfig> UnitValues;
    std::vector<LevelPictorialBookCollectionConfig> LevelValues;
    FIELDS(WeaponValues, UnitValues, LevelValues)

    // Each keeps the ids of its own list apart.
    void OnWeaponValuesChanged();
    void OnUnitValuesChanged();
    void OnLevelValuesChanged();
};

} // namespace Gloamrun
