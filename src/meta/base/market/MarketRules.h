#pragma once

#include "config/GoalReward.h"

#include <optional>

namespace Gloamrun {

struct MarketItem;

// Buying from the trader.
namespace MarketRules {

enum class Outcome { Bought, OutOfStock, TooDear };

// At most the stock, and at least 1.
int64_t ClampCount(const MarketItem& offer, int64_t count);
int64_t GetPrice(const MarketItem& offer, int64_t count);
// The currency that a material pack turns into; nothing for any other item.
std::optional<CurrencyReward> GetPayout(const MarketItem& offer, int64_t count);

// Pays and hands the items over; a material pack's payout is the caller's to credit. A refusal changes nothing.
Outcome Buy(MarketItem& offer, int64_t count);

} // namespace MarketRules
} // namespace Gloamrun
