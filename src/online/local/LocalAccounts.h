#pragma once

#include "online/TandrelSdk.h"

namespace Gloamrun {

// Stands in for the account service. The device has one account of its own and one of an outside provider; binding
// makes the first the second.
class LocalAccounts final : public Tandrel::AccountManager, public Tracked {
public:
    void Start() override {}
    std::optional<Tandrel::User> CurrentUser() const override;
    bool CannotReadAccounts() const override;
    bool IsGuest() const override;
    void LoginSilently() override;
    void ShowLoginPage() override;
    void ShowBindAccount() override;
    void SwitchAccount() override;

private:
    void LogIn(bool withProvider);
    void Bind(bool isConfirmed);
    void Attempt(Callback<> action);
    void Report(bool wasSaved) const;
};

} // namespace Gloamrun
