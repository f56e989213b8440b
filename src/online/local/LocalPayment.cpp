/*
 * Takes a purchase from the request to a stored order and on to its delivery. Purchase opens a
 * sheet, the player's answer goes to PlaceOrder, and a confirmed order is written under the
 * account's id before success is reported. LoadDropshippingOrders reads such orders back, and
 * UpdateOrderState removes one once it is delivered. Requests pass through Answer, so the fault
 * set for StandIn::Payment decides between success, failure and silence. The class holds no orders
 * itself; they live in the file behind LocalState.
 */
#include "online/local/LocalPayment.h"

#include "config/ConfigComponent.h"
#include "config/store/WalletDatabase.h"
#include "engine/core/Crypto.h"
#include "engine/core/OrderedMap.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/localization/Localize.h"
#include "framework/utility/Json.h"
#include "game/Game.h"
#include "online/local/ConfirmSheet.h"
#include "online/local/LocalState.h"

namespace Gloamrun {

using StandIns::FailureCode;
using StandIns::FailureText;
using Tandrel::Order;
using Tandrel::Product;

namespace {

// Prices are reported in millionths of the currency unit: 99 cents become 990000. The dearest
// offer gives 99990000, which still fits an int.
constexpr int MillionthsPerCent = 10'000;
constexpr const char* CurrencySymbol = "$";

struct Offer {
    const char* Id;
    const char* Title;
    int Cents;
};

constexpr Offer Catalogue[] = {
    {"murkfolly.quorvex.buy1", "60 diamonds", 99},     {"murkfolly.quorvex.buy2", "310 diamonds", 499},
    {"murkfolly.quorvex.buy3", "720 diamonds", 999},   {"murkfolly.quorvex.buy4", "1500 diamonds", 1999},
    {"murkfolly.quorvex.buy5", "4200 diamonds", 4999}, {"murkfolly.quorvex.buy6", "8800 diamonds", 9999},
    {"murkfolly.quorvex.buy7", "No ads", 299},
};

struct Orders {
    static constexpr const char* FileName = "Orders.json";
    // By account id.
    OrderedMap<std::string, std::vector<Order>> Undelivered;
    FIELDS(Undelivered)
};

std::vector<Product> ProductsAmong(const std::string& ids)
{
    std::vector<Product> products;
    for (const Offer& offer : Catalogue) {
        // Both sides are wrapped in commas so that only a whole id matches: ",a.buy1," is not
        // found in ",a.buy10,". A space after a comma in the list would prevent a match.
        if (fmt::format(",{},", ids).find(fmt::format(",{},", offer.Id)) == std::string::npos)
            continue;
        products.push_back({.product_id = offer.Id,
                            .price = std::to_string(offer.Cents * MillionthsPerCent),
                            .currencyCode = "USD",
                            .currencySymbol = CurrencySymbol,
                            .localizedTitle = offer.Title,
                            .localizedDescription = offer.Title});
    }
    return products;
}

// The game's own name and picture of the product, so that the sheet is in the player's language.
void Describe(const Offer& offer, const SceneObject& sheet)
{
    sheet.FindDescendant("Price")->Require<Label>().SetText(
        fmt::format("{}{:.2f}", CurrencySymbol, offer.Cents / 100.0));
    for (const PurchaseConfig& config : Game::Config->Get<WalletDatabase>()->PurchaseConfigs) {
        // If no config has this id, the name and picture stay as the sheet came, and only the
        // price is filled in.
        if (config.Id == offer.Id) {
            sheet.FindDescendant("Product")->Require<Label>().SetText(Localize(config.Name));
            sheet.FindDescendant("Picture")->Require<Image>().SetSprite(config.Icon);
        }
    }
}

} // namespace

// StandIns::Answer posts the chosen callback to the frame loop, so no result is reported from
// inside the call that asked for it.
template <class Success, class Failure>
void LocalPayment::Answer(Success success, Failure failure)
{
    StandIns::Answer(StandIn::Payment, {this, std::move(success)}, {this, std::move(failure)});
}

void LocalPayment::Start()
{
    Answer([this] { OnStarted(0, ""); }, [this] { OnStarted(FailureCode, FailureText); });
}

void LocalPayment::LoadProducts(const std::string& productIds)
{
    Answer([this, productIds] { OnProductsLoaded(ProductsAmong(productIds), "", 0); },
           [this] { OnProductsLoaded({}, FailureText, FailureCode); });
}

void LocalPayment::Purchase(const std::string& productJson)
{
    const std::string id = Utility::Json::ToObject<Product>(productJson).product_id;
    // Success here only means that the sheet may open; the outcome of the payment is reported
    // later, by PlaceOrder or FailPayment.
    Answer([this, id] { AskToBuy(id); }, [this, id] { FailPayment(id); });
}

void LocalPayment::LoadDropshippingOrders(Callback<const std::vector<Order>&, const std::string&, int> done)
{
    // The account is looked up when the answer runs, not when the orders are asked for. For an
    // account without orders the lookup adds an empty list, but only to this temporary record,
    // which is not saved.
    Answer([this, done] { done(LocalState<Orders>().Undelivered[AccountId()], "", 0); },
           [done] { done({}, FailureText, FailureCode); });
}

void LocalPayment::UpdateOrderState(const std::string& orderJson, const std::string& state,
                                    Callback<bool, const std::string&, int> done)
{
    const auto fail = [done] { done(false, FailureText, FailureCode); };
    const auto update = [=, this, id = Utility::Json::ToObject<Order>(orderJson).order_id] {
        LocalState<Orders> orders;
        std::erase_if(orders.Undelivered[AccountId()], [&](const Order& order) { return order.order_id == id; });
        // The order is already gone from the record in memory, but only a save makes that last.
        // With any state but Delivered the save is skipped, the file keeps the order and the
        // caller hears a failure. An unknown order id removes nothing and still succeeds.
        if (state == Delivered && orders.Save())
            done(true, "", 0);
        else
            fail();
    };
    Answer(update, fail);
}

void LocalPayment::AskToBuy(const std::string& productId)
{
    const Offer* offer = std::ranges::find(Catalogue, productId, &Offer::Id);
    if (offer == std::end(Catalogue))
        return FailPayment(productId);
    const Callback<bool> onAnswer{this, std::bind_front(&LocalPayment::PlaceOrder, this, productId)};
    if (const ConfirmSheet* sheet = ConfirmSheet::Open("Online/PurchaseSheet", onAnswer))
        Describe(*offer, sheet->Object());
}

void LocalPayment::PlaceOrder(const std::string& productId, bool isConfirmed)
{
    if (!isConfirmed)
        return OnPaymentFinished(productId, "", StandIns::CancelledText, StandIns::CancelledCode);
    const Order order{Crypto::NewGuid(), productId};
    LocalState<Orders> orders;
    // The order must be in the file before success is reported, so that LoadDropshippingOrders can
    // return it again if the game ends before the delivery is confirmed.
    orders.Undelivered[AccountId()].push_back(order);
    if (orders.Save())
        OnPaymentFinished(productId, order.order_id, "", 0);
    else
        FailPayment(productId);
}

void LocalPayment::FailPayment(const std::string& productId) const
{
    OnPaymentFinished(productId, "", FailureText, FailureCode);
}

std::string LocalPayment::AccountId() const
{
    return m_Accounts.CurrentUser().value_or(Tandrel::User{}).sdk_account_id;
}

} // namespace Gloamrun
