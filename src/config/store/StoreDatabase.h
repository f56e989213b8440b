#pragma once

#include "config/store/ProductConfig.h"

namespace Gloamrun {

// The shelves of the phone's store.
struct StoreDatabase : Record {
    // Each day's surprise is one of these, and three of the supplies at a lower price.
    std::vector<GeneralProductConfig> LimitedTimeSpecialPriceProdcuts;
    std::vector<GeneralProductConfig> PermissionProdcuts;
    std::vector<GeneralProductConfig> SuppliesProdcuts;
    std::vector<ItemProductConfig> ItemProdcuts;
    std::vector<GeneralProductConfig> GiftPackProdcuts;
    FIELDS(LimitedTimeSpecialPriceProdcuts, PermissionProdcuts, SuppliesProdcuts, ItemProdcuts, GiftPackProdcuts)
};

} // namespace Gloamrun
