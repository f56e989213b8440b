#pragma once

#include "config/ConfigRecord.h"
#include "config/GoalReward.h"
#include "config/MotherBaseBuildingType.h"
#include "config/store/ItemDatabase.h"
#include "framework/core/SerializedDatabase.h"

namespace Gloamrun {

struct ItemRequire {
    int Id = 0;
    int Count = 0;
    FIELDS(Id, Count)

    static ItemList GetItemList(const ItemDatabase& items) { return items.GetItemList(); }
};

// A level of a building.
struct MotherBaseBuildingUpgradeConfig {
    int Level = 0;
    std::string Desc;
    // The ids of the upgrade lines that it unlocks.
    std::vector<int> UpgradeItem;
    std::vector<CurrencyReward> UpgradeCurrencyCost;
    FIELDS(Level, Desc, UpgradeItem, UpgradeCurrencyCost)
};

struct MotherBaseBuildingConfig {
    Asset<Sprite> Icon;
    // Its picture in the list of buildings to choose from.
    Asset<Sprite> BuildTexture;
    std::string Name;
    std::string Desc;
    float ConstructionTime = 0;
    AssetRef<Template> PreviewObject;
    std::vector<CurrencyReward> ConstructionCurrencyCost;
    std::vector<ItemRequire> ItemRequires;
    std::vector<int> UpgradeItemIds;
    // From level 1 up, without gaps.
    std::vector<MotherBaseBuildingUpgradeConfig> UpgradeConfigs;
    EventList OnClickConstructEvents;
    EventList OnConstructCompleteEvents;
    FIELDS(Icon, BuildTexture, Name, Desc, ConstructionTime, PreviewObject, ConstructionCurrencyCost, ItemRequires,
           UpgradeItemIds, UpgradeConfigs, OnClickConstructEvents, OnConstructCompleteEvents)
};

struct MotherBaseBuildingDatabase : SerializedDicDatabase<MotherBaseBuildingType, MotherBaseBuildingConfig> {
    // Gives every building, on completion, the events that its construction starts with.
    void MoveEvent()
    {
        for (auto& [type, building] : Tables)
            building.OnConstructCompleteEvents = building.OnClickConstructEvents;
    }
};

} // namespace Gloamrun
