/*
 * Builds a new runtime offer from an authored market record. A shared helper copies the id, stock
 * and price that both kinds have, and each override then adds the one field of its own kind.
 */
#include "config/store/MarketDatabase.h"

#include "player/world/BlackMarket.h"

namespace Gloamrun {

namespace {

template <class Offer>
std::shared_ptr<Offer> MakeOffer(const MarketItemConfig& config)
{
    const auto offer = std::make_shared<Offer>();
    offer->ItemId = config.ItemId;
    offer->BuyLimit = config.BuyLimit;
    offer->Price = config.Price;
    return offer;
}

} // namespace

std::shared_ptr<MarketItem> MarketGeneralItemConfig::ConvertToMarketItem() const
{
    const auto offer = MakeOffer<MarketGeneralItem>(*this);
    offer->CostCurrencyType = CostCurrencyType;
    return offer;
}

std::shared_ptr<MarketItem> MarketSoulFragmentItemConfig::ConvertToMarketItem() const
{
    const auto offer = MakeOffer<MarketSoulFragmentItem>(*this);
    offer->FragmentType = FragmentType;
    return offer;
}

} // namespace Gloamrun
