#include "config/store/MarketDatabase.h"

namespace Gloamrun {

std::shared_ptr<MarketItem> MarketGeneralItemConfig::ConvertToMarketItem() const
{
    // TODO(wire): a MarketGeneralItem with ItemId, BuyLimit, CostCurrencyType and Price.
    return nullptr;
}

std::shared_ptr<MarketItem> MarketSoulFragmentItemConfig::ConvertToMarketItem() const
{
    // TODO(wire): a MarketSoulFragmentItem with ItemId, BuyLimit, FragmentType and Price.
    return nullptr;
}

} // namespace Gloamrun
