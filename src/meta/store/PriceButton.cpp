/*
 * Chooses between two fixed looks, each a button sprite with a matching text colour, by whether
 * the player's balance covers the price.
 */
#include "meta/store/PriceButton.h"

#include "player/UserData.h"

namespace Gloamrun {

namespace {

struct PriceLook {
    const char* Button;
    Color Text;
};

constexpr PriceLook Payable{"Ui/button_main", Color::FromBytes(255, 255, 255)};
constexpr PriceLook TooDear{"Ui/button_disabled", Color::FromBytes(234, 90, 70)};

} // namespace

void ShowPayable(Button& buy, Label& cost, const CurrencyReward& price)
{
    const PriceLook& look =
        UserData::Instance().CanAfford(price.Type, static_cast<double>(price.Count)) ? Payable : TooDear;
    // Both parts are set on each call, so a button greyed earlier recovers once the player can
    // pay.
    buy.Object().Require<Image>().LoadSprite(look.Button);
    cost.SetColor(look.Text);
}

} // namespace Gloamrun
