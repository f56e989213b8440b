/*
 * Declares the dialog that sells one offer. It shares ownership of the offer, which therefore
 * lives at least as long as the dialog holds it, and a purchase lowers the stock in that shared
 * object.
 */
#pragma once

#include "ui/core/Dialog.h"

namespace Engine {
class TextField;
}

namespace Gloamrun {

struct MarketItem;

// Describes one of the trader's offers and sells any number of it.
class BlackMarketItemDetailDialog : public Dialog {
public:
    Handle<Image> Icon;
    Handle<Label> Name;
    Handle<Label> Stock;
    Handle<Label> Source;
    Handle<Label> Desc;
    Handle<Button> Back;
    Handle<Image> MoneyIcon;
    Handle<Label> MoneyText;
    Handle<Image> PriceIcon;
    Handle<Label> PriceText;
    Handle<Button> Buy;
    Handle<TextField> BuyCountInputField;
    Handle<Button> Minus;
    Handle<Button> Plus;
    FIELDS(Icon, Name, Stock, Source, Desc, Back, MoneyIcon, MoneyText, PriceIcon, PriceText, Buy, BuyCountInputField,
           Minus, Plus)

    void Init(std::shared_ptr<MarketItem> offer);

private:
    void OnOpen() override { FadeIn(AudioEnum::UISound_PickUpWoodBoard); }
    void OnDispose() override;
    void ShowOffer();
    void SetBuyCount(int64_t count);
    void OnCountTyped(const std::string& text);
    void Purchase();

    std::shared_ptr<MarketItem> m_Offer;
    // The count last shown: between 1 and the stock, or 1 when the stock is empty.
    int64_t m_BuyCount = 1;
};

} // namespace Gloamrun
