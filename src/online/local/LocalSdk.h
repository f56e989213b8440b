#pragma once

#include "online/local/LocalAccounts.h"
#include "online/local/LocalAds.h"
#include "online/local/LocalAnalytics.h"
#include "online/local/LocalPayment.h"

namespace Gloamrun {

// Stands in for the publisher's SDK, and is its age service too: that asks once, if the settings say so, and forbids
// nothing.
class LocalSdk final : public Tandrel::Sdk, Tandrel::AgeLimitService, public Tracked {
public:
    void Start() override;
    void ShowRatingApp() override;

    Tandrel::AdManager& Ads() override { return m_Ads; }
    Tandrel::PaymentManager& Payment() override { return m_Payment; }
    Tandrel::AccountManager& Account() override { return m_Accounts; }
    Tandrel::AgeLimitService& AgeLimit() override { return *this; }
    Tandrel::AnalyticsLog& Analytics() override { return m_Analytics; }

private:
    void ShouldPopup(Callback<bool> onSuccess, Tandrel::Report onFailure) override;
    void LoginAbleAndPayAble(int age, Callback<bool, bool> onSuccess, Tandrel::Report onFailure) override;
    void AnswerAboutAge(Callback<> success, const Tandrel::Report& onFailure);

    LocalAds m_Ads;
    LocalAccounts m_Accounts;
    LocalPayment m_Payment{m_Accounts};
    LocalAnalytics m_Analytics;
};

} // namespace Gloamrun
