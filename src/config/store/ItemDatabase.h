#pragma once

#include "config/ConfigRecord.h"
#include "config/CurrencyType.h"
#include "engine/core/Callback.h"

namespace Gloamrun {

NAMED_ENUM(ItemType, Food, Blueprint, Collection, Sundry, Material);

// A kind of item. Data names a derived kind with "$type".
struct ItemConfig : Record {
    Asset<Sprite> Icon;
    int Id = 0;
    ItemType Type{};
    std::string Name;
    std::string Source;
    // In Money, when a story event adds it to the black market.
    int64_t Price = 0;
    // The player can own only one.
    bool Only = true;
    std::string Desc;
    // What lies on the map when it drops in battle.
    AssetRef<Template> Prefab;
    EventList OnPickUpEvents;
    EventList OnGetEvents;
    FIELDS(Icon, Id, Type, Name, Source, Price, Only, Desc, Prefab, OnPickUpEvents, OnGetEvents)

    // How an author finds it in the catalogue: the id directly followed by the name, "50[Item.ExpBottle]".
    std::string GetLabel() const;

    // `zombieId` is the kind on which the player uses the item, if any.
    virtual void OnUse(std::optional<int> /*zombieId*/, Callback<> /*onUse*/) const {}
    void OnUse(Callback<> onUse) const { OnUse(std::nullopt, std::move(onUse)); }
};

// Gives experience to a zombie kind that the player owns. It never calls `onUse`.
struct ExpBottleItemConfig : ItemConfig {
    int Exp = 0;
    FIELDS_AFTER(ItemConfig, Exp)

    void OnUse(std::optional<int> zombieId, Callback<> onUse) const override;
};

// Lets the player pick a building to raise, and calls `onUse` when that dialog closes.
struct BuildingUpgradeItemConfig : ItemConfig {
    void OnUse(std::optional<int> zombieId, Callback<> onUse) const override;
};

// Turns into a currency when the black market sells it.
struct MaterialExchangeItemConfig : ItemConfig {
    CurrencyType ExchangeCurrencyType{};
    float ExchangeRatio = 0;
    FIELDS_AFTER(ItemConfig, ExchangeCurrencyType, ExchangeRatio)
};

// The items to pick from where a record names one: (Name, Id) of each.
using ItemList = std::vector<std::pair<std::string, int>>;

struct ItemDatabase : Record {
    std::vector<std::shared_ptr<ItemConfig>> ItemConfigs;
    FIELDS(ItemConfigs)

    const ItemConfig* FindItemConfig(int id) const;

    // An entry added at the end with no id yet (0) gets the highest id of the list plus 1.
    void OnItemConfigsChanged();
    // Every item, in the catalogue's order.
    ItemList GetItemList() const;
};

} // namespace Gloamrun
