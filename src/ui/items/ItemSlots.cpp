/*
 * Fills the slots for items, market offers, products and currencies. Most draw themselves in
 * Refresh from their value, while the product slot is filled once in Init because it also needs a
 * count. The warehouse and market slots open a dialog on a tap and hand their own callbacks on to
 * it.
 */
#include "ui/items/ItemSlots.h"

#include "config/ConfigComponent.h"
#include "config/store/ItemDatabase.h"
#include "config/store/ProductConfig.h"
#include "framework/utility/Math.h"
#include "meta/base/market/BlackMarketItemDetailDialog.h"
#include "meta/base/market/MarketRules.h"
#include "meta/base/warehouse/ItemDetailDialog.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(ItemSlot, WarehouseItemSlot, BlackMarketItemSlot, ProductItemSlot, MatItem);

namespace {

Asset<Sprite> IconOfItem(int itemId)
{
    const ItemConfig* item = Game::Config->Get<ItemDatabase>()->FindItemConfig(itemId);
    return item ? item->Icon : nullptr;
}

} // namespace

void ItemSlot::Refresh()
{
    Icon->SetSprite(IconOfItem(Value.Id));
}

void WarehouseItemSlot::Refresh()
{
    ItemSlot::Refresh();
    Count->SetText(std::to_string(Value.Count));
    DetailBtn->OnClick.Set(this, &WarehouseItemSlot::OpenDetails);
}

void WarehouseItemSlot::OpenDetails()
{
    // The callback is copied when the tap happens, so a later change to the slot's OnUse does not
    // reach this dialog.
    const auto opened = [onUse = OnUse](ItemDetailDialog& dialog) { dialog.OnUse = onUse; };
    Dialog::OpenDialog<ItemDetailDialog>(Value.Id, {this, opened});
}

void BlackMarketItemSlot::Refresh()
{
    const bool isOwned = UserData::Instance().HasItem(Value->ItemId);
    // Owning the item outranks its limit. Owned with 2 left shows the owned tag, not owned with 0
    // left shows the sold-out tag, and not owned with 3 left shows "3" and the price.
    const bool isOnSale = !isOwned && Value->BuyLimit > 0;
    Icon->SetSprite(IconOfItem(Value->ItemId));
    BuyLimit->SetText(isOnSale ? std::to_string(Value->BuyLimit) : "");
    AlreadySellTag->SetActive(isOwned);
    AlreadySoldOutTag->SetActive(!isOwned && !isOnSale);
    PriceIcon->Object().Parent()->SetActive(isOnSale);
    if (isOnSale) {
        PriceIcon->SetSprite(Value->GetIcon());
        PriceText->SetText(Utility::Math::GetDoubleString(static_cast<double>(MarketRules::GetPrice(*Value, 1))));
    }

    // Refresh runs again whenever the dialog closes, so the old handler is removed first;
    // otherwise one tap would open several dialogs.
    DetailBtn->OnClick.Clear();
    if (isOnSale)
        DetailBtn->OnClick.Add(this, &BlackMarketItemSlot::OpenDetails);
}

void BlackMarketItemSlot::OpenDetails()
{
    const auto opened = [this](BlackMarketItemDetailDialog& dialog) {
        // A purchase may change both ownership and the limit, so the slot redraws itself on
        // closing.
        dialog.OnDisposeCallback.Add(this, &BlackMarketItemSlot::Refresh);
        dialog.OnDisposeCallback.Add(OnBuyAction);
    };
    Dialog::OpenDialog<BlackMarketItemDetailDialog>(Value, {this, opened});
}

void ProductItemSlot::Init(const ProductBaseConfig* product, int count)
{
    // The product must not be null, as its fields are read right away.
    UIObject::Init(product);
    Icon->SetSprite(product->Icon);
    Name->SetText(Localize(product->Name));
    Count->SetText(fmt::format("x{}", count));
}

void MatItem::Refresh()
{
    ShowCurrencyIcon(Icon, Value);
    Count->SetText(Utility::Math::GetDoubleString(UserData::Instance().GetCurrencyValue(Value)));
}

} // namespace Gloamrun
