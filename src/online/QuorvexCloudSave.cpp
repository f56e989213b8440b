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

// A record's id names the file that later saves overwrite, so it must be the account's own.
std::shared_ptr<UserData> LoadDownload(const std::string& accountId, SaveComponent::FileState* state)
{
    std::shared_ptr<UserData> record = UserDataFile::Load(QuorvexCloudSave::LocalCopyName(accountId), state);
    return record && record->PlayerId == accountId ? record : nullptr;
}

// Throws when the bytes cannot be stored. A save of a newer build stays as it came.
std::shared_ptr<UserData> AdoptDownload(const std::string& accountId, const std::string& bytes,
                                        SaveComponent::FileState* state)
{
    const std::string copy = Game::Save->DirPath() + QuorvexCloudSave::LocalCopyName(accountId);
    Files::WriteAtomically(copy, bytes);
    if (std::shared_ptr<UserData> record = LoadDownload(accountId, state))
        return record;
    if (*state == SaveComponent::FileState::Newer || *state == SaveComponent::FileState::Unreadable)
        return nullptr;
    // The new player's first upload will overwrite it in the cloud. Named by content, it replaces no other backup.
    const std::string backup = fmt::format("{}.{}.backup", copy, Utility::MD5::Encrypt(bytes));
    std::filesystem::rename(copy, backup);
    Log::Error("The cloud save is no usable save of this account. It is kept as {}.", backup);
    return nullptr;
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

void QuorvexCloudSave::CheckCloudSaveData(const std::string& accountId, Callback<std::shared_ptr<UserData>> onComplete,
                                          Callback<> onNetworkError, Callback<Callback<>, bool> onNewer,
                                          Callback<> onUnreadable)
{
    using enum SaveComponent::FileState;
    if (!UserData::IsValidPlayerId(accountId)) {
        Log::Error("The account id cannot name a save file.");
        return onNetworkError();
    }
    const std::string copy = LocalCopyName(accountId);
    const auto searchAgain = [=, this] {
        CheckCloudSaveData(accountId, onComplete, onNetworkError, onNewer, onUnreadable);
    };
    // A download would replace the local copy, so one from a newer build ends the search until it is set aside.
    const auto found = [=, this](std::shared_ptr<UserData> record, SaveComponent::FileState state,
                                 std::function<void()> past, bool isDownload) {
        if (state == Unreadable && onUnreadable)
            return onUnreadable();
        if (state != Newer || !onNewer)
            return onComplete(std::move(record));
        // Where the copy cannot be moved, the next search finds it again and asks again.
        onNewer({this, [=] { UserDataFile::SetAsideNewer(copy).empty() ? searchAgain() : past(); }}, isDownload);
    };
    // The download goes to the copy's place, so a copy that cannot be used is set aside first.
    SaveComponent::FileState state = Missing;
    if (std::shared_ptr<UserData> record = UserDataFile::LoadOwn(copy, accountId, &state);
        record || state == Newer || state == Unreadable)
        return found(std::move(record), state, searchAgain, false);

    const auto adopt = [=](Download bytes) {
        std::shared_ptr<UserData> record;
        SaveComponent::FileState state = Missing;
        try {
            record = bytes ? AdoptDownload(accountId, *bytes, &state) : nullptr;
        } catch (const std::filesystem::filesystem_error& error) {
            Log::Error(error);
            return onNetworkError();
        }
        // Set aside, it counts as none, as a download that does not load does; another download would bring it back.
        found(
            std::move(record), state, [onComplete] { onComplete(nullptr); }, true);
    };
    const auto fail = [=] {
        Log::Error("连接云存档服务器失败");
        onNetworkError();
    };
    CloudSaveDownload(accountId, {{this, adopt}, {this, fail}});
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
