#pragma once

#include "online/TandrelSdk.h"

namespace Gloamrun {

// Stands in for the account service. The device has one account of its own and one of an outside provider; binding
// makes the first the second. They are kept in a store in the data folder, which is the device's only link to its
// players: the login tells the player when it cannot be used, and makes it again when it is damaged.
class LocalAccounts final : public Tandrel::AccountManager, public Tracked {
public:
    // What stands in the store's place. While it is not usable, nobody is logged in and a login fails.
    enum class Store {
        Usable,
        // Not there: a new device, or one whose store has been lost.
        Missing,
        // Found wanting. It stays where it is until it is made again.
        Damaged,
        // There, but it cannot be read now (no access, a failing disk); it is left as it is.
        CannotBeRead,
        // A folder or the like, which no store can replace.
        NoFile,
    };

    static Store ReadStore();
    // Makes the store, or makes it again, with the device's own account, logged in, or with none when the id is empty.
    // A damaged store is set aside as the new one is written, so that the one or the other is there whenever the
    // process dies. A failure is logged and gives false.
    static bool MakeStoreAgain(const std::string& deviceAccount);

    void Start() override {}
    std::optional<Tandrel::User> CurrentUser() const override;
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
