/*
 * Works out counts, prices and payouts for the trader's offers and carries out a purchase. Buy
 * checks stock and money before it changes anything, then lowers the stock, takes the price and,
 * when the offer sells out, raises the discount factor that GetPrice applies to all offers.
 */
#include "meta/base/market/MarketRules.h"

#include "config/ConfigComponent.h"
#include "config/store/ItemDatabase.h"
#include "framework/utility/Random.h"
#include "game/Game.h"
#include "player/UserData.h"

namespace Gloamrun::MarketRules {
namespace {

// Every offer that sells out makes the rest dearer.
constexpr float LeastPriceRise = 0.015f;
constexpr float MostPriceRise = 0.025f;

} // namespace

int64_t ClampCount(const MarketItem& offer, int64_t count)
{
    // The lower bound is applied last, so an empty offer yields 1, which Buy then refuses.
    return std::max<int64_t>(std::min(count, offer.BuyLimit), 1);
}

int64_t GetPrice(const MarketItem& offer, int64_t count)
{
    const float discount = UserData::Instance().UserWorld.BlackMarket.Discount;
    // Rounding up comes after multiplying: at a discount of 0.85, three pieces at 99 make 252.45
    // and cost 253.
    return static_cast<int64_t>(std::ceil(discount * static_cast<float>(offer.Price) * static_cast<float>(count)));
}

std::optional<CurrencyReward> GetPayout(const MarketItem& offer, int64_t count)
{
    const ItemConfig* item = Game::Config->Get<ItemDatabase>()->FindItemConfig(offer.ItemId);
    const auto* pack = dynamic_cast<const MaterialExchangeItemConfig*>(item);
    if (!pack)
        return std::nullopt;
    // The cast drops the fraction: a ratio of 2.5 and a count of 3 make 7.5 and pay 7.
    return CurrencyReward{pack->ExchangeCurrencyType,
                          static_cast<int64_t>(pack->ExchangeRatio * static_cast<float>(count))};
}

Outcome Buy(MarketItem& offer, int64_t count)
{
    if (offer.BuyLimit < count || offer.BuyLimit <= 0)
        return Outcome::OutOfStock;
    // The price is fixed before the discount can rise, so the purchase that empties the offer
    // still goes at the old rate.
    const int64_t price = GetPrice(offer, count);
    if (!offer.CanAfford(price))
        return Outcome::TooDear;

    // The item comes last, since its story events may save.
    UserData& player = UserData::Instance();
    offer.BuyLimit -= count;
    offer.Afford(price);
    if (offer.BuyLimit == 0) {
        float& discount = player.UserWorld.BlackMarket.Discount;
        // A factor of 0.99 raised by 0.02 ends at 1, so the rise stops at the full price.
        discount = std::clamp(discount + Utility::Random::GetRandom(LeastPriceRise, MostPriceRise), 0.0f, 1.0f);
    }
    if (!GetPayout(offer, count))
        player.ClaimItem(Item(offer.ItemId, static_cast<int>(count)), {});
    return Outcome::Bought;
}

} // namespace Gloamrun::MarketRules
