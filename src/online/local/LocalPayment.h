#pragma once

#include "online/TandrelSdk.h"

namespace Gloamrun {

// Stands in for the payment service. It sells the wallet's products for no money, and keeps each order for its account
// until the game confirms the delivery.
class LocalPayment final : public Tandrel::PaymentManager, public Tracked {
public:
    explicit LocalPayment(const Tandrel::AccountManager& accounts) : m_Accounts(accounts) {}

    void Start() override;
    void LoadProducts(const std::string& productIds) override;
    void Purchase(const std::string& productJson) override;
    void LoadDropshippingOrders(Callback<const std::vector<Tandrel::Order>&, const std::string&, int> done) override;
    void UpdateOrderState(const std::string& orderJson, const std::string& state,
                          Callback<bool, const std::string&, int> done) override;

private:
    template <class Success, class Failure>
    void Answer(Success success, Failure failure);
    void AskToBuy(const std::string& productId);
    void PlaceOrder(const std::string& productId, bool isConfirmed);
    void FailPayment(const std::string& productId) const;
    std::string AccountId() const;

    const Tandrel::AccountManager& m_Accounts;
};

} // namespace Gloamrun
