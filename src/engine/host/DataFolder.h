#pragma once

#include <filesystem>

// The one folder that the game writes to: saves, settings and logs.
namespace Engine::DataFolder {

// "gloamrun" in the user's XDG data folder, unless overridden. Absolute; it need not exist yet.
std::filesystem::path Path();

// Call it before anything is read or written.
void Override(const std::filesystem::path& folder);

} // namespace Engine::DataFolder
