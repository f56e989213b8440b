#pragma once

#include "config/ConfigRecord.h"
#include "config/CurrencyType.h"
#include "config/DrawIdeaPerson.h"
#include "config/store/ItemDatabase.h"

namespace Gloamrun {

struct MarketItem;

// An offer that the black market may make.
struct MarketItemConfig : Record {
    int ItemId = 0;
    // The stock.
    int BuyLimit = 0;
    int64_t Price = 0;
    FIELDS(ItemId, BuyLimit, Price)

    static ItemList GetItemList(const ItemDatabase& items) { return items.GetItemList(); }

    virtual std::shared_ptr<MarketItem> ConvertToMarketItem() const = 0;
    // Whether it is priced in that currency.
    virtual bool CheckType(CurrencyType) const { return false; }
};

struct MarketGeneralItemConfig : MarketItemConfig {
    CurrencyType CostCurrencyType{};
    FIELDS_AFTER(MarketItemConfig, CostCurrencyType)

    std::shared_ptr<MarketItem> ConvertToMarketItem() const override;
    bool CheckType(CurrencyType type) const override { return type == CostCurrencyType; }
};

struct MarketSoulFragmentItemConfig : MarketItemConfig {
    DrawIdeaPerson FragmentType{};
    FIELDS_AFTER(MarketItemConfig, FragmentType)

    std::shared_ptr<MarketItem> ConvertToMarketItem() const override;
};

struct MarketDatabase : Record {
    // The pools of the two shelves: goods and supplies.
    std::vector<std::shared_ptr<MarketItemConfig>> DefaultBlackMarketItemConfigs;
    std::vector<std::shared_ptr<MarketItemConfig>> MarketItemConfigs;
    FIELDS(DefaultBlackMarketItemConfigs, MarketItemConfigs)
};

} // namespace Gloamrun
