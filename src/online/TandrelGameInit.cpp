/*
 * Starts the online services in stages. Init installs the ads platform, starts the SDK and,
 * without waiting for it, the social network. When the SDK reports that it has started,
 * OnInitSuccess starts ads, payment, account and push. The payment service's own report then leads
 * to the product request, and the answer to that fills TandrelGameInit::Products. The two age
 * functions stand outside this chain and can be called on their own.
 */
#include "online/TandrelGameInit.h"

#include "framework/core/Log.h"
#include "game/Game.h"
#include "online/AdsComponent.h"
#include "online/OnlineSettings.h"
#include "online/PluginHost.h"
#include "online/Plugins.h"
#include "online/TandrelAdsPlatform.h"
#include "ui/dialogs/InputAgeDialog.h"

namespace Gloamrun {
namespace {

using Tandrel::Sdk;

// The literals join into one text, so the comma that ends a line is needed to keep its last id
// apart from the next.
constexpr const char* ProductIds = "murkfolly.quorvex.buy1,murkfolly.quorvex.buy2,murkfolly.quorvex.buy3,"
                                   "murkfolly.quorvex.buy4,murkfolly.quorvex.buy5,murkfolly.quorvex.buy6,"
                                   "murkfolly.quorvex.buy7";

// Replaces the whole list, so a second report leaves no duplicates. Products is set even when the
// report carries an error. A set list therefore means that the service has answered, not that
// there is anything to sell.
void OnProductsLoaded(const std::vector<Tandrel::Product>& products, const std::string& error, int errorCode)
{
    Log::Info("The products have arrived: {} {}", errorCode, error);
    std::vector<ProductInfo>& offers = TandrelGameInit::Products.emplace();
    for (const Tandrel::Product& product : products) {
        Log::Info("{}\n{}\n{}\n{}\n{}\n{}\n{}", product.currencyCode, product.currencySymbol,
                  product.localizedDescription, product.localizedTitle, product.price, product.product_id,
                  product.subscriptionPeriod);
        offers.push_back({.Id = product.product_id,
                          .Name = product.localizedTitle,
                          .Price = product.price,
                          .CurrencySymbol = product.currencyCode,
                          .UserData = product});
    }
}

void OnPaymentStarted(int code, const std::string& message)
{
    Log::Info("The payment service has started: {} {}", code, message);
    Sdk::Instance().Payment().LoadProducts(ProductIds);
}

// Asks for tokens only when the status is exactly "Available"; any other status is logged and push
// stays unused. Each token that arrives is handed on to Attribution.
void OnPushChecked(const Json& status)
{
    if (status.AsString() != "Available")
        return Log::Error("The push service lacks its dependencies: {}", status.ToText());
    const auto onTokenReceived = [](const Json& token) { Attribution::UpdateUninstallToken(token.AsString()); };
    PluginHost::Instance().Request(PluginHost::Push, "listenForTokens", {}, {Forever, onTokenReceived});
}

// Relies on Init having set the ads platform before the SDK was started. The payment callbacks may
// follow Start, because the SDK reports on a later frame.
void OnInitSuccess()
{
    Log::Info("The publisher's SDK has started.");
    Game::Ads->InitAds();
    Tandrel::PaymentManager& payment = Sdk::Instance().Payment();
    payment.Start();
    payment.OnProductsLoaded = {Forever, OnProductsLoaded};
    payment.OnStarted = {Forever, OnPaymentStarted};
    Sdk::Instance().Account().Start();
    PluginHost::Instance().Request(PluginHost::Push, "checkAndFixDependencies", {}, {Forever, OnPushChecked});
}

// Gives false while the social network's SDK is not initialised.
bool ReportActivation()
{
    PluginHost& plugins = PluginHost::Instance();
    if (!plugins.Call(PluginHost::Social, "isInitialized").AsBool())
        return false;
    plugins.Call(PluginHost::Social, "activateApp");
    return true;
}

// If the SDK is already initialised, the activation is reported at once and nothing else happens.
// Otherwise it is initialised first and the activation is tried again when that ends. A second
// refusal is only logged.
void StartSocialNetwork()
{
    if (ReportActivation())
        return;
    const auto onFinished = [] {
        if (!ReportActivation())
            Log::Info("The social network's SDK failed to start.");
    };
    PluginHost::Instance().Request(PluginHost::Social, "init", {OnlineSettings::Read().Publisher.SocialAppId},
                                   {Forever, onFinished});
}

} // namespace

void TandrelGameInit::Init()
{
    // The platform and the callback are both in place before Start, since everything in
    // OnInitSuccess hangs on that one report.
    Game::Ads->SetAdsPlatform(std::make_unique<TandrelAdsPlatform>(), {});
    Sdk::Instance().OnStartFinished = {Game::Ads, OnInitSuccess};
    Sdk::Instance().Start();
    StartSocialNetwork();
}

void TandrelGameInit::AgeLimitShouldPopup()
{
    const auto answered = [](bool isNeeded) {
        if (isNeeded) {
            AgeWanted();
            // AgeWanted is raised even without a HUD, but the dialog opens only when there is one.
            if (Game::HUD)
                Dialog::OpenDialog<InputAgeDialog>();
        }
        Log::Info("isPop:{}", isNeeded);
    };
    const auto failed = [](int code, const std::string& text) { Log::Error("获取失败,{0}:{1}", code, text); };
    Sdk::Instance().AgeLimit().ShouldPopup({Forever, answered}, {Forever, failed});
}

void TandrelGameInit::AgeLimitLoginAbleAndPayAble(int inputAge)
{
    const auto answered = [](bool mayLogIn, bool mayPay) { Log::Info("登录{}支付{}", mayLogIn, mayPay); };
    Sdk::Instance().AgeLimit().LoginAbleAndPayAble(inputAge, {Forever, answered},
                                                   {Forever, [] { Log::Info("获取失败"); }});
}

} // namespace Gloamrun
