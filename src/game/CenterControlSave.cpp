// The central controller's loading, saving and uploading of the player's record.

#include "engine/host/Calendar.h"
#include "engine/scene/FrameLoop.h"
#include "framework/core/Log.h"
#include "framework/localization/Localize.h"
#include "framework/save/SaveComponent.h"
#include "game/CenterControlComponent.h"
#include "game/Game.h"
#include "online/QuorvexCloudSave.h"
#include "online/ServerComponent.h"
#include "player/UserData.h"
#include "player/UserDataFile.h"
#include "ui/dialogs/TipDialog.h"

namespace Gloamrun {
namespace {

constexpr double LongestWaitForUpload = 3;

bool HasPlayer()
{
    return UserData::HasInstance() && !UserData::Instance().PlayerId.empty();
}

// A save that fails for lack of space, or because the save that it would replace cannot be read now, is told apart
// from one that fails for any other reason.
std::string FailureText(std::error_code failure)
{
    if (failure == SaveComponent::CannotReadWhatItReplaces())
        return Localize("[CenterControlComponent.SaveFailedUnreadable]");
    const bool isFull =
        failure == std::errc::no_space_on_device || failure == std::errc::file_too_large || failure.value() == EDQUOT;
    return Localize(isFull ? "[CenterControlComponent.SaveFailedNoSpace]"
                           : "[CenterControlComponent.SaveFailedNotWritable]");
}

Routine QuitAfter(double seconds)
{
    co_await RealSeconds(seconds);
    FrameLoop::RequestQuit();
}

} // namespace

LoadedSave CenterControlComponent::LoadUserData(SaveFile file, const std::string& playerId)
{
    return UserDataFile::LoadOwn(file, playerId);
}

bool CenterControlComponent::SaveGame()
{
    return Save(true);
}

bool CenterControlComponent::Save(bool mayTellPlayer)
{
    if (!HasPlayer())
        return false;
    UserData& player = UserData::Instance();
    if (Game::Server->HasSynchronizeWebTime())
        player.LastSaveTime = Game::Server->NetworkTime();
    player.CloudSaveTimes = Calendar::Now();
    std::error_code failure;
    const bool saved = UserDataFile::Save(player.PlayerId, player, &failure);
    if (Game::CenterControl)
        Game::CenterControl->NoteSave(saved ? std::error_code() : failure, mayTellPlayer);
    return saved;
}

// Told once while the saves keep failing, and again only after one of them has succeeded.
void CenterControlComponent::NoteSave(std::error_code failure, bool mayTellPlayer)
{
    if (!failure) {
        m_HasToldOfSaveFailure = false;
        return;
    }
    if (!mayTellPlayer || !CanSave || std::exchange(m_HasToldOfSaveFailure, true))
        return;
    // A box that still says so is enough.
    if (m_SaveFailureBox.IsRunning() && !m_IsSaveFailureAnswered)
        return;
    // A box of its own, which no other message box that opens at the same moment takes the place of.
    m_IsSaveFailureAnswered = false;
    const Callback<> answered{this, [this] { m_IsSaveFailureAnswered = true; }};
    m_SaveFailureBox = StartRoutine(
        this, Dialog::ShowUntilClosed<TipDialog>(TipParaData(TipType::Warning, FailureText(failure), answered)));
}

// A player one version behind on a second device would otherwise never learn that the progress stays on it. Told once
// for as long as the game runs, since every upload until the game is updated is refused alike.
void CenterControlComponent::TellOfUploadsStopped()
{
    if (std::exchange(m_HasToldOfUploadsStopped, true))
        return;
    const std::string text = Localize("[CenterControlComponent.UploadsStoppedForNewerSave]");
    StartRoutine(this, Dialog::ShowUntilClosed<TipDialog>(TipParaData(TipType::Warning, text)));
}

void CenterControlComponent::UploadSave(Callback<> onFinished)
{
    if (!HasPlayer() || !UserData::IsValidPlayerId(UserData::Instance().PlayerId))
        return onFinished();
    const std::string& playerId = UserData::Instance().PlayerId;
    const auto onSuccess = [playerId, onFinished] {
        Log::Info("上传成功");
        UserDataFile::Save(QuorvexCloudSave::LocalCopyName(playerId), UserData::Instance());
        onFinished();
    };
    const auto onFailed = [onFinished] {
        Log::Info("上传失败");
        onFinished();
    };
    QuorvexCloudSave->CloudSaveUpload(playerId, Game::Save->DirPath() + playerId,
                                      {{this, onSuccess}, {this, onFailed}});
}

void CenterControlComponent::SaveAndQuit()
{
    if (!CanSave)
        return FrameLoop::RequestQuit();
    Save(false);
    StartRoutine(this, QuitAfter(LongestWaitForUpload));
    UploadSave({Forever, FrameLoop::RequestQuit});
}

void CenterControlComponent::OnQuit()
{
    if (CanSave)
        Save(false);
}

void CenterControlComponent::OnBackground(bool isInBackground)
{
    if (isInBackground && CanSave && Game::Server->HasSynchronizeWebTime())
        UserData::Instance().LastSaveTime = Game::Server->NetworkTime();
}

} // namespace Gloamrun
