#pragma once

#include "game/Gloamrun.h"

#include <functional>
#include <memory>
#include <string>

namespace Gloamrun {

class UserData;

// The player's record as a file of the save component. A failure is logged and gives false or null.
// The code that reads and writes the whole record is large, so it is compiled here alone.
namespace UserDataFile {

bool Save(const std::string& fileName, const UserData& player);
// A file of an older sub version is migrated. A missing file gives null without an error.
std::shared_ptr<UserData> Load(const std::string& fileName);

// Brings a record that was saved at an older sub version up to date.
void Migrate(UserData& player, int subVersion);

} // namespace UserDataFile
} // namespace Gloamrun
