/*
 * Declares the store page of the phone, its product cards and the list panel behind the shelf
 * buttons. StorePanel owns the entry points, ProductListPanel shows one shelf at a time, and the
 * cards are UIObjects that redraw themselves from their product.
 */
#pragma once

#include "config/store/ProductConfig.h"
#include "ui/core/ApplicationPanel.h"
#include "ui/core/UIObject.h"

namespace Gloamrun {

struct Store;

// Opens the buy-product dialog for a product of the store; `bought` runs after each purchase in it.
void OpenBuyProduct(std::shared_ptr<const ProductBaseConfig> product, Callback<> bought);

// Shares ownership of its product, because the day's surprises are altered copies that do not live
// in the store database.
class DailySurpriseItem : public UIObject<std::shared_ptr<const ProductBaseConfig>> {
public:
    Handle<Image> Icon;
    Handle<Label> Info;
    Handle<Engine::Button> Button;
    Handle<SceneObject> SoldOut;
    FIELDS(Icon, Info, Button, SoldOut)

    void Refresh() override;

private:
    void OnInit() override;
};

// Holds a plain pointer, so the product must outlive the card.
class RandomRecommendItem : public UIObject<const ProductBaseConfig*> {
public:
    Handle<Image> Icon;
    Handle<Label> Name;
    Handle<Button> Buy;
    FIELDS(Icon, Name, Buy)

    void Refresh() override;
};

// OnBuy is set by the list after Init and runs when the dialog opened from this entry reports a
// purchase.
class StoreItem : public UIObject<const ProductBaseConfig*> {
public:
    Handle<Image> Icon;
    Handle<Label> Name;
    Handle<Label> Desc;
    Handle<Button> Buy;
    Handle<Label> Cost;
    Handle<Image> CostIcon;
    FIELDS(Icon, Name, Desc, Buy, Cost, CostIcon)

    Callback<> OnBuy;

    void Refresh() override;
};

class ProductListPanel : public Component {
public:
    Handle<ScrollView> ScrollRect;
    Asset<Template> StoreItem;
    Handle<Label> Balance;
    Handle<Button> Return;
    FIELDS(ScrollRect, StoreItem, Balance, Return)

    template <class Products>
    void Init(const Products& products)
    {
        // Clearing comes first because the panel is reused from shelf to shelf. Each entry stores
        // the address of its product, so the elements of `products` must stay in place while the
        // list is shown.
        Clear();
        for (const ProductBaseConfig& product : products)
            Add(product);
    }
    // Updates the balance and the existing entries in place, without rebuilding the list.
    void Refresh();

private:
    void Clear();
    void Add(const ProductBaseConfig& product);
};

// Shows the network's time of day on a 12-hour clock.
class TimeText : public Component {
public:
    Handle<Label> Text;
    FIELDS(Text)

private:
    void OnUpdate() override;
};

// The phone's store: the day's surprises, eight recommendations and four shelves.
class StorePanel : public ApplicationPanel<Store> {
public:
    // Slots placed in the scene, not made at run time; a slot without a surprise is hidden.
    std::vector<Handle<DailySurpriseItem>> DailySurpriseItems;
    Handle<SceneObject> RandomRecommendContent;
    Asset<Template> RandomRecommendItem;
    Handle<Button> Permission;
    Handle<Button> Supplies;
    Handle<Button> VeryChoosy;
    Handle<Button> GiftPack;
    Handle<Gloamrun::ProductListPanel> ProductListPanel;
    FIELDS(DailySurpriseItems, RandomRecommendContent, RandomRecommendItem, Permission, Supplies, VeryChoosy, GiftPack,
           ProductListPanel)

    void Init() override;
    void Show() override;
    void Refresh();

private:
    // A template, so that each shelf can hold its own type derived from ProductBaseConfig.
    template <class Products>
    void BindShelf(Handle<Button> button, const Products& products);
};

} // namespace Gloamrun
