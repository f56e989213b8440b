#include "game/AccountStoreRecovery.h"

#include "framework/core/Log.h"
#include "framework/save/SaveComponent.h"
#include "framework/settings/SettingComponent.h"
#include "game/Game.h"
#include "online/local/LocalAccounts.h"
#include "player/UserData.h"
#include "player/UserDataFile.h"

#include <filesystem>

namespace Gloamrun {
namespace {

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
    const std::string consoleGuest = Game::Setting ? Game::Setting->GetString(SettingKey::TempAccount) : "";
    const std::string copyPrefix = UserDataFile::FileName(SaveFile::Copy, "");
    std::string found;
    fs::file_time_type latest = fs::file_time_type::min();
    std::error_code failure;
    // A folder that cannot be read to its end gives what it gave until then.
    for (fs::directory_iterator entries(Game::Save->DirPath(), failure);
         !failure && entries != fs::directory_iterator(); entries.increment(failure)) {
        const fs::directory_entry& entry = *entries;
        const std::string name = entry.path().filename();
        const std::string named = name.starts_with(copyPrefix) ? name.substr(copyPrefix.size()) : name;
        std::error_code unknown;
        if (!entry.is_regular_file(unknown) || IsSideFile(name) || !UserData::IsValidPlayerId(named))
            continue;
        SaveComponent::FileState state{};
        const std::shared_ptr<UserData> record = UserDataFile::Load(name, &state);
        const bool isOwn = record && (UserDataFile::FileName(SaveFile::Own, record->PlayerId) == name ||
                                      UserDataFile::FileName(SaveFile::Copy, record->PlayerId) == name);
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

} // namespace

void MakeLostAccountStoreAgain()
{
    const LocalAccounts::Store store = LocalAccounts::ReadStore();
    if ((store != LocalAccounts::Store::Damaged && store != LocalAccounts::Store::Missing) || !Game::Save)
        return;
    const std::string player = LastSavedPlayer();
    // A new device waits for its first login.
    if (store == LocalAccounts::Store::Missing && player.empty())
        return;
    if (LocalAccounts::MakeStoreAgain(player) && !player.empty())
        Log::Info("The player {} of this device is found again in the saves.", player);
}

} // namespace Gloamrun
