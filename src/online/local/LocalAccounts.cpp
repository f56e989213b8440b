#include "online/local/LocalAccounts.h"

#include "engine/core/Crypto.h"
#include "framework/core/Log.h"
#include "framework/settings/SettingComponent.h"
#include "game/Game.h"
#include "online/QuorvexCloudSave.h"
#include "online/local/ConfirmSheet.h"
#include "online/local/LocalState.h"
#include "player/UserData.h"
#include "player/UserDataFile.h"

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
};

// Drafts, files that were set aside as damaged or of a newer build, and downloads kept as backups; none names its
// player.
bool IsSideFile(std::string_view name)
{
    const auto has = [name](std::string_view part) { return name.find(part) != std::string_view::npos; };
    return name.ends_with(".tmp") || has(".damaged") || has(".newer") || name.ends_with(".backup");
}

// The player whose save was written last: a save, or the copy of its last upload, that holds its own player's
// record, or that of a newer build or one that cannot be read now, which goes by its name: the login then tells of it.
// The debug console's guest is left out, since its login does not go through the store.
std::string LastSavedPlayer()
{
    namespace fs = std::filesystem;
    if (!Game::Save)
        return {};
    const std::string consoleGuest = Game::Setting ? Game::Setting->GetString(SettingKey::TempAccount) : "";
    std::string found;
    fs::file_time_type latest = fs::file_time_type::min();
    std::error_code failure;
    // A folder that cannot be read to its end gives what it gave until then.
    for (fs::directory_iterator entries(Game::Save->DirPath(), failure);
         !failure && entries != fs::directory_iterator(); entries.increment(failure)) {
        const fs::directory_entry& entry = *entries;
        const std::string name = entry.path().filename();
        const std::string copyPrefix = QuorvexCloudSave::LocalCopyName("");
        const std::string named = name.starts_with(copyPrefix) ? name.substr(copyPrefix.size()) : name;
        std::error_code unknown;
        if (!entry.is_regular_file(unknown) || IsSideFile(name) || !UserData::IsValidPlayerId(named))
            continue;
        SaveComponent::FileState state{};
        const std::shared_ptr<UserData> record = UserDataFile::Load(name, &state);
        const bool isOwn =
            record && (record->PlayerId == name || QuorvexCloudSave::LocalCopyName(record->PlayerId) == name);
        const bool goesByName =
            state == SaveComponent::FileState::Newer || state == SaveComponent::FileState::Unreadable;
        const std::string id = isOwn ? record->PlayerId : goesByName ? named : "";
        const fs::file_time_type written = entry.last_write_time(unknown);
        if (id.empty() || id == consoleGuest || unknown)
            continue;
        if (written > latest || (written == latest && id < found)) {
            latest = written;
            found = id;
        }
    }
    return found;
}

// The store is this device's only link to its players. Should it be damaged, the player whose save was written last is
// logged in again, and the next login goes on with that player instead of making a new one.
LocalState<Accounts> ReadAccounts()
{
    LocalState<Accounts> accounts;
    if (!accounts.WasDamaged())
        return accounts;
    if (const std::string player = LastSavedPlayer(); !player.empty()) {
        accounts.Device = accounts.LoggedIn = player;
        if (accounts.Save())
            Log::Info("The player {} of this device is found again in the saves.", player);
    }
    return accounts;
}

} // namespace

std::optional<Tandrel::User> LocalAccounts::CurrentUser() const
{
    const LocalState<Accounts> accounts = ReadAccounts();
    if (accounts.LoggedIn.empty())
        return std::nullopt;
    return Tandrel::User{.sdk_account_id = accounts.LoggedIn,
                         .sdk_login_type = accounts.LoggedIn == accounts.Provider ? ProviderLogin : GuestLogin};
}

bool LocalAccounts::CannotReadAccounts() const
{
    return ReadAccounts().CannotBeRead();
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
    LocalState<Accounts> accounts = ReadAccounts();
    accounts.LoggedIn.clear();
    std::ignore = accounts.Save();
}

void LocalAccounts::LogIn(bool withProvider)
{
    LocalState<Accounts> accounts = ReadAccounts();
    std::string& id = withProvider ? accounts.Provider : accounts.Device;
    if (id.empty())
        id = Crypto::NewGuid();
    accounts.LoggedIn = id;
    Report(accounts.Save());
}

void LocalAccounts::Bind(bool isConfirmed)
{
    if (!isConfirmed)
        return OnLoginFailed(StandIns::CancelledCode, StandIns::CancelledText);
    LocalState<Accounts> accounts = ReadAccounts();
    // Taking the provider's account over would put its save out of reach.
    if (!accounts.Provider.empty())
        return OnLoginFailed(AlreadyBoundCode, "The provider's account already has a player");
    accounts.Provider = accounts.LoggedIn;
    Report(accounts.Save());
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
