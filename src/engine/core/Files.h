#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Whole files as strings of bytes. Failures throw std::filesystem::filesystem_error, which names the file.
namespace Engine::Files {

// No file of the game comes near this size, so a larger one is refused before memory is spent on it.
inline constexpr size_t DefaultSizeLimit = 256 << 20;

// False also where the path cannot be examined.
bool Exists(const std::filesystem::path& file);

std::string Read(const std::filesystem::path& file, size_t sizeLimit = DefaultSizeLimit);

// Creates the folder if need be. Whatever fails, and whenever the process or the power dies, the file holds either all
// of its old content or all of the new. No link is followed: one in the file's place is replaced by the file.
void WriteAtomically(const std::filesystem::path& file, std::string_view content);

// Adds to the end of a regular file, which is made if need be. Whatever else stands in its place, a link among them,
// is refused at once, and a write that fails takes back what it had added, so the file keeps only whole additions.
void Append(const std::filesystem::path& file, std::string_view content);

// Renames a file that cannot be read to "NAME.damaged", or "NAME.damaged2" and so on, so that none is ever replaced.
// Gives the new path.
std::filesystem::path SetAside(const std::filesystem::path& file);

// Whether a name from outside can be joined to a folder without naming anything but a file directly in it.
bool IsPlainName(std::string_view name);

} // namespace Engine::Files
