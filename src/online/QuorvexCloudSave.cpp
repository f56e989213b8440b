#include "online/QuorvexCloudSave.h"

#include "engine/core/Files.h"
#include "framework/core/Log.h"
#include "framework/save/SaveComponent.h"
#include "framework/utility/MD5.h"
#include "framework/utility/Platform.h"
#include "game/Game.h"
#include "online/OnlineSettings.h"
#include "online/Web.h"
#include "player/UserData.h"
#include "player/UserDataFile.h"

namespace Gloamrun {
namespace {

constexpr const char* Unreachable = "-1";
constexpr const char* Agreed = "1";
constexpr const char* NoSave = "10";

constexpr std::pair<std::string_view, const char*> Messages[] = {
    {Unreachable, "操作失败，请稍后再试"},
    {Agreed, "请求成功"},
    {"2", "签名验证失败，请联系客服"},
    {"3", "SMS服务失败，请联系客服"},
    {"4", "请勿重复发送验证码"},
    {"5", "手机号码格式错误"},
    {"6", "验证码超时"},
    {"7", "验证码不匹配"},
    {"8", "未知平台，请联系客服"},
    {"9", "获取签名失败，请联系客服"},
    {NoSave, "云存档不存在"},
    {"11", "删除云存档失败"},
};

std::string MessageOf(const std::string& code)
{
    for (const auto& [knownCode, message] : Messages) {
        if (knownCode == code)
            return message;
    }
    return fmt::format("失败 错误代码{0}，请联系客服", code);
}

// Throws when the bytes cannot be stored. A save of a newer build, or one that cannot be read now, stays as it came.
LoadedSave AdoptDownload(const std::string& accountId, const std::string& bytes)
{
    using enum SaveComponent::FileState;
    const std::string name = QuorvexCloudSave::LocalCopyName(accountId);
    const std::string copy = Game::Save->DirPath() + name;
    Files::WriteAtomically(copy, bytes);
    LoadedSave found{.File = SaveFile::Cloud};
    found.Record = UserDataFile::Load(name, &found.State);
    // A record's id names the file that later saves overwrite, so it must be the account's own.
    if (found.Record && found.Record->PlayerId == accountId)
        return found;
    found.Record = nullptr;
    if (found.State == Newer || found.State == Unreadable)
        return found;
    // The new player's first upload will overwrite it in the cloud. Named by content, it replaces no other backup.
    found.State = Unusable;
    found.KeptAs = fmt::format("{}.{}.backup", name, Utility::MD5::Encrypt(bytes));
    std::filesystem::rename(copy, Game::Save->DirPath() + found.KeptAs);
    Log::Error("The cloud save is no usable save of this account. It is kept as {}.", found.KeptAs);
    return found;
}

// Whether the copy of the last upload is a save of a newer build. One that cannot be read may be, and is not known.
std::optional<bool> CopyIsNewer(const std::string& accountId)
{
    if (!UserData::IsValidPlayerId(accountId))
        return false;
    const std::string copy = Game::Save->DirPath() + QuorvexCloudSave::LocalCopyName(accountId);
    try {
        return Files::Exists(copy) && SaveComponent::IsOfNewerBuild(Files::Read(copy));
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Error(error);
        return std::nullopt;
    }
}

} // namespace

QuorvexCloudSave::QuorvexCloudSave(std::string_view url, std::string projectName)
    : m_Url(Web::BaseAddress(url)), m_ProjectName(std::move(projectName))
{
}

std::string QuorvexCloudSave::Sign(std::string_view phone, std::string_view platform, std::string_view game,
                                   std::string_view keyWord)
{
    std::string digest =
        Utility::MD5::Encrypt(fmt::format("phone={}&platform={}&game={}&key={}", phone, platform, game, keyWord));
    std::ranges::transform(digest, digest.begin(), [](char digit) { return std::toupper(digit); });
    return digest;
}

void QuorvexCloudSave::ShowResponseCode(const std::string& code) const
{
    OnResponse(code, MessageOf(code));
}

void QuorvexCloudSave::CloudSaveUpload(std::string accountId, std::string filePath, RequestResultCallback<> callback)
{
    StartRoutine(this, RunUpload(std::move(accountId), std::move(filePath), std::move(callback)));
}

void QuorvexCloudSave::CloudSaveDownload(std::string accountId, RequestResultCallback<Download> callback)
{
    StartRoutine(this, RunDownload(std::move(accountId), std::move(callback)));
}

void QuorvexCloudSave::CloudSaveDelete(std::string accountId, RequestResultCallback<> callback)
{
    StartRoutine(this, RunDelete(std::move(accountId), std::move(callback)));
}

std::string QuorvexCloudSave::LocalCopyName(const std::string& accountId)
{
    return UserDataFile::FileName(SaveFile::Copy, accountId);
}

void QuorvexCloudSave::CheckCloudSaveData(const std::string& accountId, Callback<std::shared_ptr<UserData>> onComplete,
                                          Callback<> onNetworkError)
{
    StartRoutine(this, RunCheck(accountId, std::move(onComplete), std::move(onNetworkError)));
}

Routine QuorvexCloudSave::RunCheck(std::string accountId, Callback<std::shared_ptr<UserData>> onComplete,
                                   Callback<> onNetworkError)
{
    using enum SaveComponent::FileState;
    if (!UserData::IsValidPlayerId(accountId)) {
        Log::Error("The account id cannot name a save file.");
        co_return onNetworkError();
    }
    // A download would replace the local copy, so only one that cannot be used, and is set aside, is downloaded over.
    if (const LoadedSave copy = UserDataFile::LoadOwn(SaveFile::Copy, accountId);
        copy.Record || copy.State == Newer || copy.State == Unreadable)
        co_return onComplete(copy.Record);
    std::optional<LoadedSave> download;
    co_await DownloadSave(accountId, &download);
    if (!download)
        co_return onNetworkError();
    onComplete(download->Record);
}

Routine QuorvexCloudSave::DownloadSave(std::string accountId, std::optional<LoadedSave>* found)
{
    bool isReached = false;
    std::optional<std::string> bytes;
    const auto keep = [&](Download download) {
        isReached = true;
        bytes = download;
    };
    co_await RunDownload(accountId, {{this, keep}, {}});
    if (!isReached) {
        Log::Error("连接云存档服务器失败");
        co_return;
    }
    try {
        *found = bytes ? AdoptDownload(accountId, *bytes) : LoadedSave{.File = SaveFile::Cloud};
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Error(error);
    }
}

// Neither the signature nor the storage address may reach the log: each opens the player's save.
Routine QuorvexCloudSave::Ask(std::string operation, std::string accountId, std::string keyWord, Answer* answer) const
{
    const std::string platform = Utility::Platform::GetPlatform();
    const HttpForm form{{"phone", accountId},
                        {"platform", platform},
                        {"game", m_ProjectName},
                        {"sign", Sign(accountId, platform, m_ProjectName, keyWord)}};
    const HttpResponse response = co_await Web::Send(HttpRequest::Post(m_Url + "/" + operation, form));
    if (response.Failed())
        Log::Info(response.Error);

    const Json content = Web::ReadAnswer(response);
    const std::string code = Web::ReadCode(content["code"]);
    answer->Code = code.empty() ? Unreachable : code;
    if (const std::string& url = content["signurl"].AsString(); code == Agreed && Web::MayFollow(m_Url, url))
        answer->StorageUrl = url;
    ShowResponseCode(answer->Code);
}

// The cloud's save is fetched whole, since its header alone does not tell whether it is whole. A save that cannot be
// fetched, or a service that does not answer plainly, may hold anything.
Routine QuorvexCloudSave::LookAtCloud(std::string accountId, Look* look) const
{
    *look = Look::Unknown;
    const auto found = [look](Download bytes) {
        *look = bytes && SaveComponent::IsOfNewerBuild(*bytes) ? Look::Newer : Look::Older;
    };
    co_await RunDownload(std::move(accountId), {{this, found}, {}});
}

// What a newer build put in the cloud would be lost under this build's save, and with it the one copy that a newer
// build could still read. Nothing then is sent; a later upload tries again.
Routine QuorvexCloudSave::RunUpload(std::string accountId, std::string filePath, RequestResultCallback<> callback) const
{
    const std::optional<bool> isCopyNewer = CopyIsNewer(accountId);
    Look look = !isCopyNewer ? Look::Unknown : *isCopyNewer ? Look::Newer : Look::Older;
    if (look == Look::Older)
        co_await LookAtCloud(accountId, &look);
    if (look != Look::Older) {
        Log::Warning("The cloud may hold a save of a newer build, so it is not uploaded over.");
        if (look == Look::Newer)
            OnRefusedOverNewer();
        co_return callback.OnFailed();
    }

    Answer answer;
    co_await Ask("cloudsave", accountId, OnlineSettings::Read().CloudSave.UploadKey, &answer);
    if (answer.StorageUrl.empty())
        co_return callback.OnFailed();

    std::string bytes;
    try {
        bytes = Files::Read(filePath);
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Error("OSS上传失败{}", error.what());
        co_return callback.OnFailed();
    }
    const HttpResponse response = co_await Web::Send(HttpRequest::Put(answer.StorageUrl, std::move(bytes)));
    if (!response.Failed())
        co_return callback.OnSuccess();
    // A storage service's error page quotes the signed address, so the body is left out.
    Log::Error("OSS上传失败{}", response.Error);
    callback.OnFailed();
}

Routine QuorvexCloudSave::RunDownload(std::string accountId, RequestResultCallback<Download> callback) const
{
    Answer answer;
    co_await Ask("cloudload", accountId, OnlineSettings::Read().CloudSave.DownloadKey, &answer);
    if (answer.Code == NoSave)
        co_return callback.OnSuccess(std::nullopt);
    if (answer.StorageUrl.empty())
        co_return callback.OnFailed();

    HttpResponse response = co_await Web::Send(HttpRequest::Get(answer.StorageUrl));
    if (!response.Failed())
        co_return callback.OnSuccess(std::move(response.Body));
    Log::Error("OSS下载失败{}", response.Error);
    callback.OnFailed();
}

Routine QuorvexCloudSave::RunDelete(std::string accountId, RequestResultCallback<> callback) const
{
    Answer answer;
    co_await Ask("clouddelete", accountId, OnlineSettings::Read().CloudSave.DeleteKey, &answer);
    (answer.Code == Agreed ? callback.OnSuccess : callback.OnFailed)();
}

} // namespace Gloamrun
