#pragma once

#include "engine/core/Callback.h"
#include "engine/data/Record.h"
#include "game/Gloamrun.h"

#include <optional>
#include <string>
#include <vector>

// What the game asks of the publisher's SDK. Every report comes on the main thread and on a later frame, so a callback
// may be set after the call that leads to it.
namespace Gloamrun::Tandrel {

// A code and its message. The code of a success is 0.
using Report = Callback<int, const std::string&>;

struct AdListener {
    Report OnLoadError;
    Callback<> OnLoaded;
    Callback<> OnWillShow;
    Callback<> OnShowError;
    Callback<> OnClick;
    Callback<> OnClose;
    // A rewarded video was watched to its end.
    Callback<> OnCompleted;
};

class AdManager {
public:
    virtual ~AdManager() = default;

    virtual void Init() = 0;
    virtual void LoadRewardedVideoAd(const std::string& placeId, AdListener listener) = 0;
    virtual void ShowRewardedVideoAd(AdListener listener) = 0;
    virtual void LoadInterstitialAd(const std::string& placeId, AdListener listener) = 0;
    virtual void ShowInterstitialAd(AdListener listener) = 0;
    virtual void LoadBannerAd(const std::string& placeId, int width, int height, AdListener listener) = 0;
    virtual void RemoveBannerAd() = 0;
};

struct Product {
    std::string product_id;
    // In millionths of the currency's unit.
    std::string price;
    std::string currencyCode;
    std::string currencySymbol;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string subscriptionPeriod;
    FIELDS(product_id, price, currencyCode, currencySymbol, localizedTitle, localizedDescription, subscriptionPeriod)
};

struct Order {
    std::string order_id;
    std::string product_id;
    FIELDS(order_id, product_id)
};

// Each callback's last two arguments are an error text, which is empty after a success, and an error number.
class PaymentManager {
public:
    static constexpr const char* Delivered = "delivery_success";
    // With the product's id and the order's.
    using PaymentCallback = Callback<const std::string&, const std::string&, const std::string&, int>;

    virtual ~PaymentManager() = default;

    Report OnStarted;
    Callback<const std::vector<Product>&, const std::string&, int> OnProductsLoaded;
    PaymentCallback OnPaymentFinished;
    PaymentCallback OnPaymentFinishedInBackground;

    virtual void Start() = 0;
    // The ids are joined by commas.
    virtual void LoadProducts(const std::string& productIds) = 0;
    virtual void Purchase(const std::string& productJson) = 0;
    // The orders that are paid and not yet delivered.
    virtual void LoadDropshippingOrders(Callback<const std::vector<Order>&, const std::string&, int> done) = 0;
    virtual void UpdateOrderState(const std::string& orderJson, const std::string& state,
                                  Callback<bool, const std::string&, int> done) = 0;
};

struct User {
    std::string sdk_account_id;
    std::string sdk_token;
    std::string sdk_login_type;
};

// Logging in and binding both end in one of the two callbacks.
class AccountManager {
public:
    virtual ~AccountManager() = default;

    // The account's id, its token and the kind of login.
    Callback<const std::string&, const std::string&, const std::string&> OnLoginSuccess;
    Report OnLoginFailed;

    virtual void Start() = 0;
    // Nothing while nobody is logged in.
    virtual std::optional<User> CurrentUser() const = 0;
    virtual bool IsGuest() const = 0;
    // With the device's own account, and no questions.
    virtual void LoginSilently() = 0;
    // With an account of an outside provider.
    virtual void ShowLoginPage() = 0;
    virtual void ShowBindAccount() = 0;
    // Logs out at once.
    virtual void SwitchAccount() = 0;
};

class AgeLimitService {
public:
    virtual ~AgeLimitService() = default;

    virtual void ShouldPopup(Callback<bool> onSuccess, Report onFailure) = 0;
    // Answers whether login and payment are allowed.
    virtual void LoginAbleAndPayAble(int age, Callback<bool, bool> onSuccess, Report onFailure) = 0;
};

class AnalyticsLog {
public:
    virtual ~AnalyticsLog() = default;

    virtual void Event(const std::string& name, const std::string& parametersJson) = 0;
    // Both go with every later event. An empty id clears it.
    virtual void SetHeader(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& id) = 0;
};

class Sdk {
public:
    // Made on first use, and gone when the frame loop shuts down.
    static Sdk& Instance();
    virtual ~Sdk() = default;

    // Ads, payment and account wait for it.
    Callback<> OnStartFinished;

    virtual void Start() = 0;
    virtual void ShowRatingApp() = 0;

    virtual AdManager& Ads() = 0;
    virtual PaymentManager& Payment() = 0;
    virtual AccountManager& Account() = 0;
    virtual AgeLimitService& AgeLimit() = 0;
    virtual AnalyticsLog& Analytics() = 0;
};

} // namespace Gloamrun::Tandrel
