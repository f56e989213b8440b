#pragma once

#include "config/ConfigRecord.h"
#include "config/CurrencyType.h"
#include "config/DrawIdeaPerson.h"

namespace Gloamrun {

struct ItemConfig;

// An offer on one of the black market's shelves.
struct MarketItem : Record {
    int ItemId = 0;
    // The stock that is left.
    int64_t BuyLimit = 0;
    // Of one, before the discount.
    int64_t Price = 0;
    KeptFields Kept;
    FIELDS(ItemId, BuyLimit, Price, Kept)

    // The picture and name of the means of payment, and how much of it the player has.
    virtual Asset<Sprite> GetIcon() const = 0;
    virtual std::string GetLabel() const = 0;
    virtual int64_t GetStock() const = 0;

    bool CanAfford(int64_t price) const { return GetStock() >= price; }
    virtual void Afford(int64_t price) const = 0;
};

struct MarketGeneralItem : MarketItem {
    CurrencyType CostCurrencyType{};
    FIELDS_AFTER(MarketItem, CostCurrencyType)

    Asset<Sprite> GetIcon() const override;
    std::string GetLabel() const override;
    int64_t GetStock() const override;
    void Afford(int64_t price) const override;
};

struct MarketSoulFragmentItem : MarketItem {
    DrawIdeaPerson FragmentType{};
    FIELDS_AFTER(MarketItem, FragmentType)

    Asset<Sprite> GetIcon() const override;
    std::string GetLabel() const override;
    int64_t GetStock() const override;
    void Afford(int64_t price) const override;
};

// The trader who docks at the base now and then.
struct BlackMarket {
    // The guide to the market has not run yet.
    bool IsFirstOpen = true;
    // The trader is there.
    bool IsShow = false;
    bool CanShowAd = false;
    // The chance in percent that the next roll brings him.
    int NextProbability = 100;
    std::vector<std::shared_ptr<MarketItem>> Supplies;
    std::vector<std::shared_ptr<MarketItem>> Goods;
    // The factor on all prices.
    float Discount = 1;
    KeptFields Kept;
    FIELDS(IsFirstOpen, IsShow, CanShowAd, NextProbability, Supplies, Goods, Discount, Kept)

    void OnLoaded();

    // Decides whether the trader comes, and with what.
    void Roll();
    // Puts one of the item among the goods at its own price, unless it is there already.
    void AddBlackMarketItem(const ItemConfig& item);
};

} // namespace Gloamrun
