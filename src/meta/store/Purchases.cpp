/*
 * Carries a real-money purchase from the tap to the confirmed delivery. Buy may put a guest's bind
 * tip in front of OnClickBuy, which starts the payment. The payment callbacks grant nothing
 * themselves: they fetch the open orders, and HandleOrders passes each one to HandleOrder. There
 * the product is granted, the order id recorded and the game saved, and only then is the order
 * confirmed to the service. The player's Shipped record and the in-memory UnsavedOrders set
 * together decide what a repeated order still needs.
 */
#include "meta/store/Purchases.h"

#include "config/ConfigComponent.h"
#include "config/store/WalletDatabase.h"
#include "engine/core/ParseInteger.h"
#include "framework/core/Log.h"
#include "framework/core/MessageComponent.h"
#include "framework/localization/Localize.h"
#include "framework/screens/ToastComponent.h"
#include "framework/utility/Json.h"
#include "game/CenterControlComponent.h"
#include "game/Game.h"
#include "online/Plugins.h"
#include "online/TandrelGameInit.h"
#include "online/local/StandIn.h"
#include "player/UserData.h"
#include "ui/dialogs/SettingDialog.h"
#include "ui/dialogs/TipDialog.h"

#include <set>

namespace Gloamrun::Purchases {

using Tandrel::Order;
using Tandrel::Product;

namespace {

// The product's price is a whole number in text form, counted in millionths of a currency unit:
// "4990000" becomes "4.99".
constexpr double MillionthsPerUnit = 1'000'000;
constexpr int FirstPurchaseFactor = 2;

// Delivered orders whose save failed. Their confirmation waits for a save that succeeds; a restart forgets them
// together with the unsaved delivery, which is then made again.
std::set<std::string>& UnsavedOrders()
{
    static std::set<std::string> orders;
    return orders;
}

Tandrel::PaymentManager& Payment()
{
    return Tandrel::Sdk::Instance().Payment();
}

// A price that does not parse gives an empty text, not "0.00", and the event is still sent with
// it.
std::string Revenue(const Product& product)
{
    const std::optional<int64_t> price = ParseInteger<int64_t>(product.price);
    return price ? fmt::format("{:.2f}", static_cast<double>(*price) / MillionthsPerUnit) : std::string();
}

void ReportRevenue(const ProductInfo& info, const Product& product)
{
    Attribution::SendEvent("af_purchase", {{"af_currency", product.currencyCode},
                                           {"af_revenue", Revenue(product)},
                                           {"af_quantity", "1"},
                                           {"af_content_type", info.IsDiamond ? "gem" : "no_ads"},
                                           {"af_content_id", info.Id}});
}

// The result tells only whether the local save succeeded. The upload starts after that and its
// outcome is not waited for, so confirming an order depends on the local save alone.
bool SaveDelivery()
{
    if (!CenterControlComponent::SaveGame())
        return false;
    Game::CenterControl->UploadSave();
    return true;
}

void HandleOrder(const Order& order)
{
    // Both lookups must succeed before anything is granted. An order for a product that is not in
    // the loaded list, or whose UserData holds something other than a Product, is left as it is,
    // neither delivered nor confirmed.
    const ProductInfo* info = FindProduct(order.product_id);
    const Product* product = info ? std::any_cast<Product>(&info->UserData) : nullptr;
    if (!product)
        return;
    UserData& player = UserData::Instance();
    // Shipped keeps an order from being granted twice. When a recorded order turns up again it is
    // only confirmed again, and if its first save failed, a new save has to succeed before that.
    if (player.Shipped.Contains(order.order_id)) {
        if (UnsavedOrders().contains(order.order_id)) {
            if (!SaveDelivery())
                return;
            UnsavedOrders().erase(order.order_id);
        }
        return UpdateOrderState(order);
    }
    // An order that cannot be delivered stays open, so that a later version of the game can deliver it.
    if (!HandleProduct(order.product_id))
        return Log::Error("未能发货的订单 {} {}", order.order_id, order.product_id);
    // Recorded before the save, so that the grant and its order id are stored together. A save
    // holding the grant without the id would let the same order be granted again after a restart.
    player.Shipped.Add(order.order_id);
    ReportRevenue(*info, *product);
    if (SaveDelivery())
        UpdateOrderState(order);
    else
        UnsavedOrders().insert(order.order_id);
}

void Toast(const std::string& text)
{
    if (Game::Toast)
        Game::Toast->MakeText(text);
}

void LogPayment(const char* callback, const std::string& productId, const std::string& orderId,
                const std::string& error, int errorCode)
{
    // A player who changes his mind is no fault.
    if (errorCode == 0)
        Log::Info("{} {} {} {} {}", callback, productId, orderId, error, errorCode);
    else if (errorCode == StandIns::CancelledCode)
        Log::Warning("{} {} {} {} {}", callback, productId, orderId, error, errorCode);
    else
        Log::Error("{} {} {} {} {}", callback, productId, orderId, error, errorCode);
    // Runs whatever the outcome, cancelled and failed payments included. Delivery depends on the
    // fetched orders and not on the arguments of this callback.
    LoadDropshippingOrders();
}

} // namespace

const std::vector<ProductInfo>* Products()
{
    // Points at the list inside the optional and copies nothing. FindProduct returns pointers into
    // the same list.
    return TandrelGameInit::Products ? &*TandrelGameInit::Products : nullptr;
}

bool IsBoughtBefore(const std::string& productId)
{
    return std::ranges::find(UserData::Instance().AlreadyPurchaseItems, productId) !=
           UserData::Instance().AlreadyPurchaseItems.end();
}

const ProductInfo* FindProduct(const std::string& productId)
{
    if (!Products())
        return nullptr;
    const auto found = std::ranges::find(*Products(), productId, &ProductInfo::Id);
    return found != Products()->end() ? &*found : nullptr;
}

const PurchaseConfig* FindConfig(const std::string& productId)
{
    for (const PurchaseConfig& config : Game::Config->Get<WalletDatabase>()->PurchaseConfigs) {
        if (config.Id == productId)
            return &config;
    }
    return nullptr;
}

void OnClickBuy(const ProductInfo& info)
{
    // The pointer form of any_cast gives null on an empty or different content instead of
    // throwing, and then no payment starts.
    const Product* product = std::any_cast<Product>(&info.UserData);
    if (!product)
        return;
    Payment().Purchase(Utility::Json::ToJson(*product));
    Payment().OnPaymentFinished = {Forever, std::bind_front(LogPayment, "PaymentDidFinishedCallback")};
    Payment().OnPaymentFinishedInBackground = {Forever,
                                               std::bind_front(LogPayment, "PaymentDidFinishedInBackgroundCallback")};
}

void Buy(const ProductInfo& info)
{
    AnalyzeData& counters = UserData::Instance().AnalyzeData;
    // The tip is skipped for a bound account and for a guest who has already seen it.
    if (!Tandrel::Sdk::Instance().Account().IsGuest() || counters.GetBool("ShowBindTip"))
        return OnClickBuy(info);
    // The second button keeps its own copy of `info`, because it may be tapped long after the
    // caller's reference has ended.
    TipDialog::Show(TipType::Tip, Localize("[PurchaseItem.IsGuest]"),
                    {{Localize("[PurchaseItem.Bind]"), {Forever, SettingDialog::OnClickBind}},
                     {Localize("[PurchaseItem.CancelBind]"), {Forever, [info] { OnClickBuy(info); }}}});
    // Set as soon as the tip has been requested, whichever button is tapped later, so the next
    // purchase goes straight to the payment.
    counters.EventKey("ShowBindTip", true);
}

void LoadDropshippingOrders()
{
    Payment().LoadDropshippingOrders({Forever, HandleOrders});
}

void HandleOrders(const std::vector<Order>& orders, const std::string& errorMessage, int errorCode)
{
    // The error is checked before the empty list, so a failed fetch is not reported to the player
    // as having no orders.
    if (!errorMessage.empty())
        return Toast(Localize("[PurchasePanel.OrdersFailed]", errorMessage, errorCode));
    if (orders.empty())
        return Toast(Localize("[PurchasePanel.NoOrders]"));
    for (const Order& order : orders)
        HandleOrder(order);
}

void UpdateOrderState(const Order& order)
{
    const auto logged = [](bool result, const std::string& error, int errorCode) {
        if (result)
            Log::Info("{} {} {}", result, error, errorCode);
        else
            Log::Error("{} {} {}", result, error, errorCode);
    };
    Payment().UpdateOrderState(Utility::Json::ToJson(order), Tandrel::PaymentManager::Delivered, {Forever, logged});
}

bool HandleProduct(const std::string& productId)
{
    Log::Debug("发货 " + productId);
    const PurchaseConfig* config = FindConfig(productId);
    if (!config)
        return false;
    Log::Debug(productId + "配置存在");
    // The first purchase of a diamond pack gives 2, so the transaction runs twice and the list
    // holds two entries of count 1. A later purchase of it, or a product that is no diamond pack,
    // gives 1.
    const int count = config->IsDiamond && !IsBoughtBefore(productId) ? FirstPurchaseFactor : 1;
    ProductList delivered;
    for (int piece = 0; piece < count; ++piece) {
        config->ExecuteTransaction();
        delivered.push_back({config->Clone(), 1});
    }
    // Must come after the count is worked out: with the id already in the list, a first purchase
    // would look like a repeat and lose its doubling. The id is added on each delivery, so it can
    // occur more than once.
    UserData::Instance().AlreadyPurchaseItems.push_back(productId);
    // Sent once with the whole list, so a doubled pack reaches the listeners as one delivery.
    Delivered(delivered);
    Game::Message->SendUIMessage(MessageKey::OnPurchase, productId);
    return true;
}

} // namespace Gloamrun::Purchases
