#include "ui/items/ItemSlots.h"

#include "config/ConfigComponent.h"
#include "config/store/ItemDatabase.h"
#include "config/store/ProductConfig.h"
#include "framework/utility/Math.h"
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
    // TODO(wire): open the item detail dialog with Value, and give it OnUse as that is now.
}

void BlackMarketItemSlot::Refresh()
{
    const bool isOwned = UserData::Instance().HasItem(Value->ItemId);
    const bool isOnSale = !isOwned && Value->BuyLimit > 0;
    Icon->SetSprite(IconOfItem(Value->ItemId));
    BuyLimit->SetText(isOnSale ? std::to_string(Value->BuyLimit) : "");
    AlreadySellTag->SetActive(isOwned);
    AlreadySoldOutTag->SetActive(!isOwned && !isOnSale);

    DetailBtn->OnClick.Clear();
    if (isOnSale)
        DetailBtn->OnClick.Add(this, &BlackMarketItemSlot::OpenDetails);
}

void BlackMarketItemSlot::OpenDetails()
{
    // TODO(wire): open the market's item detail dialog with Value; add Refresh and OnBuyAction to its dispose callback.
}

void ProductItemSlot::Init(const ProductBaseConfig* product, int count)
{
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
