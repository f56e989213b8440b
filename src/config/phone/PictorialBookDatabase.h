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
};

struct WeaponPictorialBookCollectionConfig : PictorialBookCollectionConfigBase {
    std::shared_ptr<PictorialBookBaseCollection> Convert() const;
};

struct UnitPictorialBookCollectionConfig : PictorialBookCollectionConfigBase {
    std::shared_ptr<PictorialBookBaseCollection> Convert() const;
};

struct LevelPictorialBookCollectionConfig : PictorialBookCollectionConfigBase {
    std::shared_ptr<PictorialBookBaseCollection> Convert() const;
};

struct PictorialBookDatabase : Record {
    std::vector<WeaponPictorialBookCollectionConfig> WeaponValues;
    std::vector<UnitPictorialBookCollectionConfig> UnitValues;
    std::vector<LevelPictorialBookCollectionConfig> LevelValues;
    FIELDS(WeaponValues, UnitValues, LevelValues)
};

} // namespace Gloamrun
