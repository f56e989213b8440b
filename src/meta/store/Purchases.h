#pragma once

#include "config/store/ProductConfig.h"
#include "engine/core/Signal.h"
#include "online/TandrelSdk.h"

#include <memory>
#include <vector>

// Real-money products: starting a payment, and delivering each paid order once.
namespace Gloamrun::Purchases {

struct ProductDetail {
    std::shared_ptr<const ProductBaseConfig> Product;
    int Count = 0;
};
using ProductList = std::vector<ProductDetail>;

// What a delivery granted, for the reward dialog. The screens listen; the rule runs the same without them.
inline Signal<const ProductList&> Delivered;

// The products as the payment service offers them; none until the SDK has loaded them.
const std::vector<ProductInfo>* Products();
const ProductInfo* FindProduct(const std::string& productId);
const PurchaseConfig* FindConfig(const std::string& productId);
// Whether a product has been delivered to the player before.
bool IsBoughtBefore(const std::string& productId);

// Starts the payment, and fetches the undelivered orders when the service reports its end.
void OnClickBuy(const ProductInfo& info);
// Asks a guest once to bind the account first.
void Buy(const ProductInfo& info);

void LoadDropshippingOrders();
// The answer to the fetch: delivers what is new, and confirms only what a successful save holds.
void HandleOrders(const std::vector<Tandrel::Order>& orders, const std::string& errorMessage, int errorCode);
void UpdateOrderState(const Tandrel::Order& order);

// Grants one paid product, doubled on the first purchase of a diamond pack. False for an unknown id.
bool HandleProduct(const std::string& productId);

} // namespace Gloamrun::Purchases
