#pragma once

#include "config/store/ProductConfig.h"

#include <memory>
#include <vector>

// What the phone's store and the wallet's exchange offer, and the purchase of an exchange.
namespace Gloamrun::StoreShelves {

inline constexpr const char* Diamond5 = "5Diamond";
inline constexpr const char* Off80 = "80%Off";
inline constexpr int RecommendationCount = 8;
inline constexpr int ReducedSuppliesCount = 3;

// Draws the day's special price and reduced supplies, once until the daily reset.
void CheckDailySurprise();
// Copies: the special price first, then the reduced supplies. Choices that no longer exist are left out.
std::vector<std::shared_ptr<ProductBaseConfig>> DailySurprises();
// Up to eight products of the four categories, in a new order each time.
std::vector<const ProductBaseConfig*> Recommendations();

// Pays and grants an offer of the exchange. False, and nothing changes, when the player cannot afford it.
bool Exchange(const ProductBaseConfig& product);

// "##,##0".
std::string Grouped(double value);

} // namespace Gloamrun::StoreShelves
