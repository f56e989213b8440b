#pragma once

#include <filesystem>

// The one folder that the game writes to: saves, settings and logs.
namespace Engine::DataFolder {

// "gloamrun" in the user's XDG data folder, unless overridden. Absolute; it need not exist yet.
std::filesystem::path Path();

// Call it before anything is read or written.
void Override(const std::filesystem::path& folder);

// The file in the folder that older builds lock, and which the running game also holds wherever it can.
inline constexpr const char* LockFileName = "Running.lock";

enum class Ownership {
    Owned,
    // Another running process holds the folder.
    InUse,
    // The folder cannot be opened to be locked: the game must not run on it, since nothing would keep a second one out.
    CannotLock,
};

// Only one running game may own a data folder: a second would write its own stale record back over what the first
// saved. This makes the folder if need be and locks the folder itself, which nothing that lies in it can prevent, for
// the rest of the process's life; the lock goes with the process however it ends. Unless the folder is owned, nothing
// has been written, and where it cannot be locked the reason is logged. Each call claims anew, also in one process.
Ownership Claim();

} // namespace Engine::DataFolder
