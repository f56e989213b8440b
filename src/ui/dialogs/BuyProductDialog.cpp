/*
 * Sells a chosen number of one product for game currency. The dialog keeps the count, the field
 * and the shown cost in step through `SetCount`, which the field and both step buttons call.
 * `Purchase` passes the typed count to `ProductPurchase::Buy`, which checks stock and balance
 * before changing anything. A refusal shows a tip and leaves the dialog open; a success reports
 * the delivery, raises `OnBuy` and closes it.
 */
#include "ui/dialogs/BuyProductDialog.h"

#include "config/EnumLabel.h"
#include "engine/core/ParseInteger.h"
#include "engine/widgets/TextField.h"
#include "meta/store/Purchases.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"
#include "ui/dialogs/TipDialog.h"

namespace Gloamrun {

REGISTER_TYPES(BuyProductDialog);

namespace ProductPurchase {

std::string LimitKey(const ProductBaseConfig& product)
{
    return product.Guid + "StoreProductBuyLimit";
}

int Remaining(const ProductBaseConfig& product)
{
    // With a limit of 5 and 2 already counted, 3 remain.
    return product.BuyLimit - UserData::Instance().UserWorld.DailyReset.GetCount(LimitKey(product));
}

Result Buy(const ProductBaseConfig& product, int count)
{
    if (count < 1 || count > Remaining(product))
        return Result::OutOfStock;
    UserData& player = UserData::Instance();
    // The cast comes before the multiplication, so the total is worked out in floating point.
    const double price = static_cast<double>(product.Cost.Count) * count;
    if (!player.CanAfford(product.Cost.Type, price))
        return Result::CannotAfford;
    player.Afford(product.Cost.Type, price);
    player.UserWorld.DailyReset.AddCount(LimitKey(product), count);
    // One transaction delivers one unit, so a count of 3 runs it three times.
    for (int unit = 0; unit < count; ++unit)
        product.ExecuteTransaction();
    return Result::Bought;
}

} // namespace ProductPurchase

void BuyProductDialog::Init(std::shared_ptr<const ProductBaseConfig> product)
{
    BindClose(Close, AudioEnum::UISound_UpgradeBtn);
    Balance->SetText(Format("{0:##,##0}", UserData::Instance().GetCurrencyValue(CurrencyType::Diamond)));
    if (!product)
        return;
    m_Product = std::move(product);
    // Read once, to bound the count field; `Buy` works out the remainder afresh when the purchase
    // is made.
    m_Remaining = ProductPurchase::Remaining(*m_Product);

    Icon->SetSprite(m_Product->Icon);
    Name->SetText(Localize(m_Product->Name));
    Desc->SetText(m_Product->Desc.empty() ? std::string() : Localize(m_Product->Desc));
    Stock->SetText(Localize("[BuyProductDialog.67685c18ddd009f61f79f362d07c475d]", m_Remaining));
    ShowCurrencyIcon(CostIcon, m_Product->Cost.Type);
    // Needs `m_Product` and `m_Remaining`, so it comes after both are set.
    SetCount(1);

    BuyCountInputField->OnChanged.Add(this, [this](const std::string& text) {
        // An emptied field stays empty and keeps the last count.
        if (const std::optional<int> count = ParseInteger(text))
            SetCount(*count);
    });
    BindButton(Add, AudioEnum::UISound_IronBtn, {this, [this] { SetCount(BuyCount + 1); }});
    BindButton(Sub, AudioEnum::UISound_IronBtn, {this, [this] { SetCount(BuyCount - 1); }});
    BindButton(Buy, AudioEnum::UISound_StoreBtn, {this, &BuyProductDialog::Purchase});
}

int BuyProductDialog::ClampBuyCount(int count, int max)
{
    if (count < 1)
        return 1;
    // With `max` 3, a count of 5 gives 3. With `max` 0, a count of 1 gives 0, which `Buy` refuses
    // as out of stock.
    return std::min(count, max);
}

void BuyProductDialog::SetCount(int count)
{
    BuyCount = ClampBuyCount(count, m_Remaining);
    // Set silently, so that writing the clamped count does not call back into `SetCount`.
    BuyCountInputField->SetTextSilently(std::to_string(BuyCount));
    BuyCost = m_Product->Cost.Count * BuyCount;
    Cost->SetText(Format("{0:##,##0}", BuyCost));
}

void BuyProductDialog::Purchase()
{
    // Reads the field and not `BuyCount`, so an emptied field buys nothing although the last count
    // is still kept.
    const std::optional<int> count = ParseInteger(BuyCountInputField->Text());
    if (!count)
        return;
    switch (ProductPurchase::Buy(*m_Product, *count)) {
    case ProductPurchase::Result::OutOfStock:
        TipDialog::Show(TipType::Tip, Localize("[BuyProductDialog.61c655ed77fc1e16f3c3bcc60294efce]"));
        return;
    case ProductPurchase::Result::CannotAfford:
        TipDialog::Show(TipType::Tip, Localize("[BuyProductDialog.4109ea7ccf6b60965c87567606e6096b]",
                                               EnumLabel::GetCurrencyTypeLabel(m_Product->Cost.Type)));
        return;
    case ProductPurchase::Result::Bought:
        break;
    }
    // The reward dialog shows what was bought, as it does for a paid order.
    Purchases::Delivered({{m_Product, *count}});
    OnBuy();
    Dispose();
}

} // namespace Gloamrun
