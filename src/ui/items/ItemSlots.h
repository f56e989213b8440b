#pragma once

#include "config/CurrencyType.h"
#include "player/Item.h"
#include "ui/core/UIObject.h"

namespace Gloamrun {

struct MarketItem;
struct ProductBaseConfig;

// The slots of things that the player owns or may buy. Each has a template "Item/<its name>".

class ItemSlot : public UIObject<Item> {
public:
    Handle<Image> Icon;
    Handle<Button> DetailBtn;
    FIELDS(Icon, DetailBtn)

    void Refresh() override;
};

// A tap opens the item's details.
class WarehouseItemSlot : public ItemSlot {
public:
    Handle<Label> Count;
    FIELDS_AFTER(ItemSlot, Count)

    // Handed to the details, which call it when the item has been used.
    Callback<> OnUse;

    void Refresh() override;

private:
    void OpenDetails();
};

// A tap opens the offer, unless the player owns the item or it is sold out.
class BlackMarketItemSlot : public UIObject<std::shared_ptr<MarketItem>> {
public:
    Handle<Image> Icon;
    Handle<Label> BuyLimit;
    Handle<Button> DetailBtn;
    Handle<SceneObject> AlreadySellTag;
    Handle<SceneObject> AlreadySoldOutTag;
    // What one costs now, in what it is paid with: two offers of one item differ in that alone.
    Handle<Image> PriceIcon;
    Handle<Label> PriceText;
    FIELDS(Icon, BuyLimit, DetailBtn, AlreadySellTag, AlreadySoldOutTag, PriceIcon, PriceText)

    // The offer's dialog has closed.
    Callback<> OnBuyAction;

    void Refresh() override;

private:
    void OpenDetails();
};

class ProductItemSlot : public UIObject<const ProductBaseConfig*> {
public:
    Handle<Image> Icon;
    Handle<Label> Name;
    Handle<Label> Count;
    FIELDS(Icon, Name, Count)

    void Init(const ProductBaseConfig* product, int count);
};

// How much the player has of a currency.
class MatItem : public UIObject<CurrencyType> {
public:
    Handle<Image> Icon;
    Handle<Label> Count;
    FIELDS(Icon, Count)

    void Refresh() override;
};

} // namespace Gloamrun
