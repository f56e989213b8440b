#pragma once

#include "config/ConfigRecord.h"
#include "config/GoalReward.h"
#include "config/store/ItemDatabase.h"
#include "engine/core/Crypto.h"

#include <any>

namespace Gloamrun {

// Something that the store or the wallet sells.
struct ProductBaseConfig {
    Asset<Sprite> Icon;
    // The product's key. Content must give each its own, since its day's purchases are counted under it.
    std::string Guid = Crypto::NewGuid();
    std::string Name;
    // An extra line on its card.
    std::string Addition;
    std::string Desc;
    // Purchases a day.
    int BuyLimit = 0;
    CurrencyReward Cost;
    FIELDS(Icon, Guid, Name, Addition, Desc, BuyLimit, Cost)

    ProductBaseConfig() = default;
    ProductBaseConfig(const ProductBaseConfig&) = default;
    ProductBaseConfig& operator=(const ProductBaseConfig&) = default;
    virtual ~ProductBaseConfig() = default;

    virtual std::shared_ptr<ProductBaseConfig> Clone() const = 0;
    virtual bool CanBuy() const { return true; }
    // Delivers one unit. The buyer has paid already.
    virtual bool ExecuteTransaction() const = 0;
};

struct GeneralProductConfig : ProductBaseConfig {
    std::vector<GoalReward> GoalRewards;
    FIELDS_AFTER(ProductBaseConfig, GoalRewards)

    std::shared_ptr<ProductBaseConfig> Clone() const override;
    bool ExecuteTransaction() const override;
};

struct ItemPara {
    int ItemId = 0;
    int Count = 0;
    FIELDS(ItemId, Count)

    static ItemList GetItemList(const ItemDatabase& items) { return items.GetItemList(); }
};

struct ItemProductConfig : ProductBaseConfig {
    std::vector<Gloamrun::ItemPara> ItemPara;
    FIELDS_AFTER(ProductBaseConfig, ItemPara)

    std::shared_ptr<ProductBaseConfig> Clone() const override;
    // True only when it holds a unique item that the player lacks, so it must not decide whether the store sells it.
    bool CanBuy() const override;
    bool ExecuteTransaction() const override;
};

NAMED_ENUM(PurchaseType, Consumables, NonConsumable, Subscription);

// A product for real money. Its id, which is the payment service's, decides what it gives.
struct PurchaseConfig : ProductBaseConfig {
    std::string Id;
    std::string Label;
    bool IsDiamond = false;
    PurchaseType Type{};
    FIELDS_AFTER(ProductBaseConfig, Id, Label, IsDiamond, Type)

    // 0 for a product that is no diamond pack.
    int DiamondCount() const;
    bool RemovesAds() const;

    std::shared_ptr<ProductBaseConfig> Clone() const override;
    // False for an id that the game does not know.
    bool ExecuteTransaction() const override;
};

// A real-money product as the payment service offers it.
struct ProductInfo {
    Asset<Sprite> Icon;
    std::string Id;
    std::string Name;
    std::string Price;
    std::string CurrencySymbol;
    bool IsDiamond = false;
    PurchaseType Type{};
    std::any UserData;
};

} // namespace Gloamrun
