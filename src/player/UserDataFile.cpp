#include "player/UserDataFile.h"

#include "engine/core/Files.h"
#include "framework/core/Log.h"
#include "framework/save/SaveComponent.h"
#include "game/Game.h"
#include "player/UserData.h"
#include "player/progress/AchievementBase.h"
#include "player/progress/PictorialBook.h"
#include "player/progress/Quest.h"

namespace Gloamrun {

REGISTER_TYPES(CountQuest, KeyQuest, CountAchievement, KeyAchievement, ItemAchievement, WeaponPictorialBookItem,
               UnitPictorialBookItem, LevelPictorialBookItem, WeaponPictorialBookCollection,
               UnitPictorialBookCollection, LevelPictorialBookCollection, MarketGeneralItem, MarketSoulFragmentItem);

namespace {

// The step from each sub version to the next starts afresh what that next one brought.
constexpr void (*MigrationSteps[])(UserData&) = {
    [](UserData& player) { player.LevelEventTriggerRecordsDic.clear(); },
    [](UserData& player) { player.UserWorld.DailyReset = {}; },
    [](UserData& player) { player.UserWorld.Store = {}; },
    [](UserData& player) { player.UserWorld.DailyReset.Count.clear(); },
    [](UserData& player) { player.UserWorld.DailyReset.DailySurprise75Off.clear(); },
    [](UserData& player) { player.AlreadyPurchaseItems.clear(); },
};
static_assert(std::size(MigrationSteps) == SaveComponent::SaveFileSubVersion);

// Told apart from a damaged save: it may be whole, and a newer build can read it again under its old name.
constexpr std::string_view NewerKind = "newer";

// Keeps the next save from going over what might still be rescued. Gives the name it is kept under, or nothing.
std::string SetAside(const std::string& path, std::string_view kind = "damaged")
{
    try {
        return Files::SetAside(path, kind).filename().string();
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Error("Cannot set the save aside: {}", error.what());
        return {};
    }
}

} // namespace

bool UserDataFile::Save(const std::string& fileName, const UserData& player, std::error_code* failure)
{
    return Game::Save->BinarySave(fileName, player, failure);
}

std::shared_ptr<UserData> UserDataFile::Load(const std::string& fileName, SaveComponent::FileState* state)
{
    return Game::Save->BinaryLoad<UserData>(fileName, Migrate, state);
}

std::string UserDataFile::FileName(SaveFile file, const std::string& playerId)
{
    return file == SaveFile::Own ? playerId : "CloudSave" + playerId;
}

LoadedSave UserDataFile::LoadOwn(SaveFile file, const std::string& playerId)
{
    using enum SaveComponent::FileState;
    const std::string fileName = FileName(file, playerId);
    LoadedSave found{.File = file};
    found.Record = Load(fileName, &found.State);
    const std::string path = Game::Save->DirPath() + fileName;
    const bool isFile = Files::IsPlainName(fileName) && Files::Exists(path);
    // Every later save would go to the file that the record names, over another player's progress.
    if (found.Record && found.Record->PlayerId != playerId) {
        found.KeptAs = isFile ? SetAside(path) : "";
        Log::Error("The save {} holds the player {}, so it is not used.{}", fileName, found.Record->PlayerId,
                   found.KeptAs.empty() ? "" : " It is kept as " + found.KeptAs + ".");
        found.Record = nullptr;
        found.State = Unusable;
    } else if (found.State == Unusable && isFile) {
        // The load has logged why.
        if (found.KeptAs = SetAside(path); !found.KeptAs.empty())
            Log::Info("The unusable save {} is kept as {}.", fileName, found.KeptAs);
    }
    return found;
}

std::string UserDataFile::SetAsideNewer(const std::string& fileName)
{
    if (!Files::IsPlainName(fileName))
        return {};
    const std::string keptAs = SetAside(Game::Save->DirPath() + fileName, NewerKind);
    if (!keptAs.empty())
        Log::Info("The save {} of a newer build is kept as {}.", fileName, keptAs);
    return keptAs;
}

void UserDataFile::Migrate(UserData& player, int subVersion)
{
    Log::Debug("prepare to update save,current save subVer:{0},want update to {1}", subVersion,
               SaveComponent::SaveFileSubVersion);
    for (int version = std::max(subVersion, 0); version < SaveComponent::SaveFileSubVersion; ++version) {
        MigrationSteps[version](player);
        Log::Debug("update save to {0}", version + 1);
    }
}

} // namespace Gloamrun
