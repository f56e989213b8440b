#pragma once

#include <filesystem>

// The one folder that the game writes to: saves, settings and logs.
namespace Engine::DataFolder {

// "gloamrun" in the user's XDG data folder, unless overridden. Absolute; it need not exist yet.
std::filesystem::path Path();

// Call it before anything is read or written.
void Override(const std::filesystem::path& folder);

// The file in the folder that the running game holds locked.
inline constexpr const char* LockFileName = "Running.lock";

// Only one running game may own a data folder: a second would write its own stale record back over what the first
// saved. This makes the folder if need be and locks it for the rest of the process's life, and the lock goes with the
// process however it ends. False when another running process holds it, and then nothing has been written. Where no
// lock can be had at all, in a folder that cannot be written for one, the reason is logged and the game goes on as
// before. Each call claims anew, also in one process.
bool Claim();

} // namespace Engine::DataFolder
