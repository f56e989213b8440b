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

// Locks the folder against every other process for the rest of this one's life. False where another process holds it;
// throws where it cannot be opened or locked. Atomic writes into it then keep out only this process's other threads.
bool HoldFolder(const std::filesystem::path& folder);

// Adds to the end of a regular file, which is made if need be. Whatever else stands in its place, a link among them,
// is refused at once, and a write that fails takes back what it had added, so the file keeps only whole additions.
void Append(const std::filesystem::path& file, std::string_view content);

// Renames a file that cannot be read to "NAME.damaged", or "NAME.damaged2" and so on, so that none is ever replaced.
// Another `kind` names why it was set aside in place of "damaged". Gives the new path.
std::filesystem::path SetAside(const std::filesystem::path& file, std::string_view kind = "damaged");
// Keeps the file under such a name too, but leaves it in its place; it may then be written over, and either the one or
// the other is there whenever the process dies. Gives the new path.
std::filesystem::path KeepCopy(const std::filesystem::path& file, std::string_view kind = "damaged");

// Whether a file that could not be read may be whole all the same: the system refused or failed (no access, no memory,
// no descriptor left, a device error), rather than finding no regular file or one too large. Such a file is no damage;
// it is left where it is for a later try.
bool IsReadFailure(std::error_code failure);
// The same for what reading and unpacking a file threw; running out of memory is such a failure, too.
bool IsReadFailure(const std::exception& error);

// Whether a name from outside can be joined to a folder without naming anything but a file directly in it.
bool IsPlainName(std::string_view name);

} // namespace Engine::Files
