#include "game/PlayerSearch.h"

#include "engine/host/DataFolder.h"
#include "framework/core/Log.h"
#include "framework/localization/Localize.h"
#include "framework/settings/SettingComponent.h"
#include "game/CenterControlComponent.h"
#include "game/Game.h"
#include "game/RetryOrQuit.h"
#include "online/QuorvexCloudSave.h"
#include "player/UserData.h"
#include "player/UserDataFile.h"
#include "ui/hud/HUDComponent.h"
#include "ui/hud/Loading.h"

namespace Gloamrun {
namespace {

using enum SaveComponent::FileState;

// As the cloud-save app shows it.
constexpr const char* UploadTimePattern = "yyyy/MM/dd H:mm";

// The cover opens to show a box, and closes again before the search goes on.
Callback<> CoverAndGoOn(Callback<> goOn)
{
    return {Game::CenterControl, [goOn] { Game::HUD->Loading->Show(LoadingStageType::Game, goOn); }};
}

void Uncover()
{
    Game::HUD->Loading->Hide(LoadingStageType::Game);
}

// Reading and writing back what a newer build saved would lose what only that build knows. But a flipped bit of the
// version looks the same, and the save may be whole: so beside quitting, the player may have it set aside, untouched,
// and go on without it as without a damaged save.
void AskAboutNewerSave(SaveFile file, Callback<> setAsideAndGoOn)
{
    constexpr const char* FileKeys[] = {"[CenterControlComponent.NewerSave.Own]",
                                        "[CenterControlComponent.NewerSave.Copy]",
                                        "[CenterControlComponent.NewerSave.Cloud]"};
    const BtnItem quit{Localize("[CenterControlComponent.c3992269b4bced00356095dc9c5be6d2]"),
                       {Forever, FrameLoop::RequestQuit}};
    const BtnItem setAside{Localize("[CenterControlComponent.SetNewerSaveAside]"), CoverAndGoOn(setAsideAndGoOn)};
    const std::string text =
        Localize("[CenterControlComponent.SaveFromNewerVersion]", Localize(FileKeys[static_cast<int>(file)]));
    TipDialog::Show(TipType::Warning, text, {quit, setAside});
    Uncover();
}

// Nothing is known of what the file holds, so nothing may take its place: neither the copy of the last upload nor a new
// player, whose saves would go over it. The player may try again, or quit and leave it as it is.
void AskToReadAgain(Callback<> readAgain)
{
    AskRetryOrQuit(TipType::Warning, Localize("[CenterControlComponent.SaveCannotBeRead]"), CoverAndGoOn(readAgain));
    Uncover();
}

// A new player would overwrite the cloud's save with the first upload.
void AskToReachCloudAgain(Callback<> retry)
{
    AskRetryOrQuit(TipType::Warning, Localize("[CloudSave.NetworkErrorContent]"), CoverAndGoOn(retry));
    Uncover();
}

// Either question stops the search until the player answers it, and ends it when they quit. `setAside` tells whether
// a file of a newer build has been moved out of the way; where it could not be, the search finds it and asks again.
Routine AskAbout(LoadedSave found, std::string accountId, bool* setAside)
{
    const SaveFile file = found.File;
    if (found.State == Newer) {
        co_await Completion<>([file](Callback<> done) { AskAboutNewerSave(file, done); });
        *setAside = !UserDataFile::SetAsideNewer(UserDataFile::FileName(file, accountId)).empty();
    } else {
        co_await Completion<>(AskToReadAgain);
    }
}

// The box that tells of a save set aside may be lost to a kill or a closed window, so the settings keep what it tells
// until the player has closed it.
namespace Untold {
constexpr char Player[] = "SetAsideSave.Player";
constexpr char KeptAs[] = "SetAsideSave.KeptAs";

void Keep(const std::string& accountId, const std::string& keptAs)
{
    Game::Setting->SetString(Player, accountId);
    Game::Setting->SetString(KeptAs, keptAs);
    Game::Setting->Save();
}

// The name the account's save was set aside as, that the player has not yet been told of; or nothing.
std::string KeptAsFor(const std::string& accountId)
{
    return Game::Setting->GetString(Player) == accountId ? Game::Setting->GetString(KeptAs) : "";
}

// Only the account's own: another's stays to be told at its login.
void Forget(const std::string& accountId)
{
    if (!Game::Setting->HasSetting(Player) || Game::Setting->GetString(Player) != accountId)
        return;
    Game::Setting->RemoveSetting(Player);
    Game::Setting->RemoveSetting(KeptAs);
    Game::Setting->Save();
}
} // namespace Untold

// The player hears that the save was set aside, where it is and what play goes on from, before it does. The copy is
// named by its place in the data folder, and the folder once, so that a long path neither shrinks the text nor spills.
void TellOfSetAsideSave(const std::string& accountId, const std::string& keptAs, const UserData* found, Callback<> goOn)
{
    const std::filesystem::path folder = DataFolder::Path();
    const std::string place = std::filesystem::path(Game::Save->DirPath() + keptAs).lexically_relative(folder).string();
    const std::string text =
        found ? Localize("[CenterControlComponent.SaveSetAsideForUpload]", place,
                         found->CloudSaveTimes.ToString(UploadTimePattern), folder.string())
              : Localize("[CenterControlComponent.SaveSetAsideForNewPlayer]", place, folder.string());
    const auto closed = [accountId, goOn] {
        Untold::Forget(accountId);
        goOn();
    };
    TipDialog::Show(TipType::Warning, text, CoverAndGoOn({Game::CenterControl, closed}));
    Uncover();
}

bool AsksAbout(const LoadedSave& found)
{
    return found.State == Newer || found.State == Unreadable;
}

// The copy of the last upload, and else the cloud's save; a record, or null for none. A download goes to the copy's
// place, so it only goes over a copy that cannot be used, and is set aside.
Routine FindUpload(std::string accountId, std::shared_ptr<UserData>* record)
{
    for (;;) {
        LoadedSave found = UserDataFile::LoadOwn(SaveFile::Copy, accountId);
        if (!found.Record && !AsksAbout(found)) {
            std::optional<LoadedSave> download;
            co_await Game::CenterControl->QuorvexCloudSave->DownloadSave(accountId, &download);
            if (!download) {
                co_await Completion<>(AskToReachCloudAgain);
                continue;
            }
            found = std::move(*download);
        }
        if (!AsksAbout(found)) {
            *record = std::move(found.Record);
            co_return;
        }
        bool setAside = false;
        co_await AskAbout(found, accountId, &setAside);
        // Set aside, a download of a newer build counts as none, as one that does not load does: another download would
        // only bring it back.
        if (setAside && found.File == SaveFile::Cloud)
            co_return;
    }
}

} // namespace

Routine FindPlayer(std::string accountId)
{
    LoadedSave own = UserDataFile::LoadOwn(SaveFile::Own, accountId);
    while (AsksAbout(own)) {
        bool setAside = false;
        co_await AskAbout(own, accountId, &setAside);
        own = UserDataFile::LoadOwn(SaveFile::Own, accountId);
    }
    if (own.Record) {
        Untold::Forget(accountId);
        co_return Game::CenterControl->Login(std::move(own.Record));
    }
    if (!own.KeptAs.empty())
        Untold::Keep(accountId, own.KeptAs);
    const std::string keptAs = Untold::KeptAsFor(accountId);

    std::shared_ptr<UserData> upload;
    co_await FindUpload(accountId, &upload);
    Log::Info("{}", upload ? "有云存档" : "没有云存档");
    if (!keptAs.empty())
        co_await Completion<>([&](Callback<> done) { TellOfSetAsideSave(accountId, keptAs, upload.get(), done); });
    if (!upload)
        UserData::Instance().PlayerId = accountId;
    Game::CenterControl->Login(std::move(upload));
}

} // namespace Gloamrun
