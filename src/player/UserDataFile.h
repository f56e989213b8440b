#pragma once

#include "framework/save/SaveComponent.h"
#include "game/Gloamrun.h"

#include <functional>
#include <memory>
#include <string>

namespace Gloamrun {

class UserData;

// Which of a player's files a load is about: the save, the copy of its last upload, or the cloud's save, which comes
// down into the copy's place.
enum class SaveFile { Own, Copy, Cloud };

// What a load of one of a player's files found.
struct LoadedSave {
    SaveFile File = SaveFile::Own;
    SaveComponent::FileState State = SaveComponent::FileState::Missing;
    // The player's record, or null.
    std::shared_ptr<UserData> Record;
    // The name in the save folder that the file was set aside as, or nothing.
    std::string KeptAs;
};

// The player's record as a file of the save component. A failure is logged and gives false or null.
// The code that reads and writes the whole record is large, so it is compiled here alone.
namespace UserDataFile {

// `failure`, if given, gets the reason of a failed save.
bool Save(const std::string& fileName, const UserData& player, std::error_code* failure = nullptr);
// A file of an older sub version is migrated. A missing file gives null without an error. `state` tells why a file
// gave null.
std::shared_ptr<UserData> Load(const std::string& fileName, SaveComponent::FileState* state = nullptr);

// The name in the save folder of the player's file: the save, or the copy of its last upload for the other two.
std::string FileName(SaveFile file, const std::string& playerId);

// The record of the player `playerId` from the save or the copy of its last upload. One that cannot be used, also one
// whose record names another player, is set aside under a name of its own, so that no later save goes over it; one of
// a newer build, or one that cannot be read now, is left as it is.
LoadedSave LoadOwn(SaveFile file, const std::string& playerId);

// Moves a save that a newer build wrote, or whose version is garbled, out of the way, as "NAME.newer", "NAME.newer2"
// and so on, untouched. Gives the name it is kept under, or nothing when it could not be moved; the error is logged.
std::string SetAsideNewer(const std::string& fileName);

// Brings a record that was saved at an older sub version up to date.
void Migrate(UserData& player, int subVersion);

} // namespace UserDataFile
} // namespace Gloamrun
