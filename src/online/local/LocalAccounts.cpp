#include "online/local/LocalAccounts.h"

#include "engine/core/Crypto.h"
#include "framework/core/Log.h"
#include "online/local/ConfirmSheet.h"
#include "online/local/LocalState.h"

namespace Gloamrun {
namespace {

constexpr const char* GuestLogin = "guest";
constexpr const char* ProviderLogin = "provider";
constexpr int AlreadyBoundCode = -3;

// Each id is empty until there is such an account.
struct Accounts {
    static constexpr const char* FileName = "Accounts.json";
    std::string Device;
    std::string Provider;
    std::string LoggedIn;
    FIELDS(Device, Provider, LoggedIn)

    // A bit flipped in its text would otherwise go for a new device, or a new account, and lose its player.
    static constexpr bool IsPrecious = true;
    bool IsWhole() const { return LoggedIn.empty() || LoggedIn == Device || LoggedIn == Provider; }
};

// A damaged store is made again only from the saves (MakeStoreAgain): a login or a switch written over it would make a
// new player in place of the device's own.
bool SaveUnlessDamaged(LocalState<Accounts>& accounts)
{
    return !accounts.WasDamaged() && accounts.Save();
}

} // namespace

LocalAccounts::Store LocalAccounts::ReadStore()
{
    const LocalState<Accounts> accounts;
    return accounts.WasDamaged()     ? Store::Damaged
           : accounts.CannotBeRead() ? Store::CannotBeRead
           : accounts.IsNoFile()     ? Store::NoFile
           : accounts.WasMissing()   ? Store::Missing
                                     : Store::Usable;
}

bool LocalAccounts::MakeStoreAgain(const std::string& deviceAccount)
{
    LocalState<Accounts> accounts;
    static_cast<Accounts&>(accounts) = {.Device = deviceAccount, .LoggedIn = deviceAccount};
    return accounts.Save();
}

std::optional<Tandrel::User> LocalAccounts::CurrentUser() const
{
    const LocalState<Accounts> accounts;
    if (accounts.LoggedIn.empty())
        return std::nullopt;
    return Tandrel::User{.sdk_account_id = accounts.LoggedIn,
                         .sdk_login_type = accounts.LoggedIn == accounts.Provider ? ProviderLogin : GuestLogin};
}

bool LocalAccounts::IsGuest() const
{
    const std::optional<Tandrel::User> user = CurrentUser();
    return user && user->sdk_login_type == GuestLogin;
}

void LocalAccounts::LoginSilently()
{
    Attempt({this, [this] { LogIn(false); }});
}

void LocalAccounts::ShowLoginPage()
{
    Attempt({this, [this] { LogIn(true); }});
}

void LocalAccounts::ShowBindAccount()
{
    Attempt({this, [this] { ConfirmSheet::Open("Online/BindSheet", {this, &LocalAccounts::Bind}); }});
}

void LocalAccounts::SwitchAccount()
{
    LocalState<Accounts> accounts;
    accounts.LoggedIn.clear();
    std::ignore = SaveUnlessDamaged(accounts);
}

void LocalAccounts::LogIn(bool withProvider)
{
    LocalState<Accounts> accounts;
    std::string& id = withProvider ? accounts.Provider : accounts.Device;
    if (id.empty())
        id = Crypto::NewGuid();
    accounts.LoggedIn = id;
    Report(SaveUnlessDamaged(accounts));
}

void LocalAccounts::Bind(bool isConfirmed)
{
    if (!isConfirmed)
        return OnLoginFailed(StandIns::CancelledCode, StandIns::CancelledText);
    LocalState<Accounts> accounts;
    // Taking the provider's account over would put its save out of reach.
    if (!accounts.Provider.empty())
        return OnLoginFailed(AlreadyBoundCode, "The provider's account already has a player");
    accounts.Provider = accounts.LoggedIn;
    Report(SaveUnlessDamaged(accounts));
}

void LocalAccounts::Attempt(Callback<> action)
{
    StandIns::Answer(StandIn::Account, std::move(action), {this, [this] { Report(false); }});
}

// An id that was not saved would be another at the next start, and its player lost.
void LocalAccounts::Report(bool wasSaved) const
{
    // Copies, because a callback may replace itself.
    if (const std::optional<Tandrel::User> user = CurrentUser(); user && wasSaved)
        Callback{OnLoginSuccess}(user->sdk_account_id, user->sdk_token, user->sdk_login_type);
    else
        Callback{OnLoginFailed}(StandIns::FailureCode, StandIns::FailureText);
}

} // namespace Gloamrun
