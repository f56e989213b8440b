#pragma once

#include "config/store/ProductConfig.h"
#include "ui/core/Dialog.h"

#include <memory>

namespace Engine {
class TextField;
}

namespace Gloamrun {

// Buying a number of one store product for game currency, up to what is left of today's stock. The rule runs apart
// from the dialog.
namespace ProductPurchase {

// "StoreProductBuyLimit" after the product's Guid, the key of today's count.
std::string LimitKey(const ProductBaseConfig& product);
int Remaining(const ProductBaseConfig& product);

enum class Result { Bought, OutOfStock, CannotAfford };
// Pays, counts and delivers `count` units, in that order, or does nothing. Fewer than 1 is out of stock.
Result Buy(const ProductBaseConfig& product, int count);

} // namespace ProductPurchase

class BuyProductDialog : public Dialog {
public:
    Handle<Image> Icon;
    Handle<Label> Cost;
    Handle<Label> Stock;
    Handle<Label> Name;
    Handle<Label> Desc;
    Handle<TextField> BuyCountInputField;
    Handle<Button> Sub;
    Handle<Button> Add;
    Handle<Button> Buy;
    Handle<Button> Close;
    Handle<Label> Balance;
    Handle<Image> CostIcon;
    FIELDS(Icon, Cost, Stock, Name, Desc, BuyCountInputField, Sub, Add, Buy, Close, Balance, CostIcon)

    int BuyCount = 1;
    int64_t BuyCost = 0;
    // After a completed purchase; the opener adds its refresh here.
    Signal<> OnBuy;

    void Init(std::shared_ptr<const ProductBaseConfig> product);

    // A count below 1 becomes 1; otherwise one above `max` becomes `max`.
    static int ClampBuyCount(int count, int max);

private:
    void OnOpen() override { FadeIn(AudioEnum::UISound_PaperBtn); }
    void SetCount(int count);
    void Purchase();

    std::shared_ptr<const ProductBaseConfig> m_Product;
    int m_Remaining = 0;
};

} // namespace Gloamrun
