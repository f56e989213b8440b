#pragma once

#include "engine/core/Routine.h"
#include "engine/data/Json.h"
#include "game/Gloamrun.h"

#include <memory>
#include <optional>
#include <string>

namespace Gloamrun {

class UserData;
struct LoadedSave;

// Exactly one of the two is called, on a later frame.
template <class... Result>
struct RequestResultCallback {
    Callback<Result...> OnSuccess;
    Callback<> OnFailed;
};

// The client of the cloud-save service. A signed post asks for a storage address, and the file then moves by a plain
// PUT or GET on that address.
class QuorvexCloudSave : public Tracked {
public:
    // The bytes of the save; nothing when the account has none.
    using Download = const std::optional<std::string>&;

    // The address is as in the settings: an empty one is the stand-in's.
    QuorvexCloudSave(std::string_view url, std::string projectName);

    // Hears each answer's code and its message.
    Callback<const std::string&, const std::string&> OnResponse;

    // Hears that an upload was refused because the cloud, or the copy of the last upload, holds a save of a newer main
    // version; the upload's failure is called after it.
    Callback<> OnRefusedOverNewer;

    // Fails, and sends nothing, while the cloud may hold a save of a newer build: one that it holds, one that the local
    // copy says was uploaded last, and one that cannot be looked at.
    void CloudSaveUpload(std::string accountId, std::string filePath, RequestResultCallback<> callback);
    void CloudSaveDownload(std::string accountId, RequestResultCallback<Download> callback);
    void CloudSaveDelete(std::string accountId, RequestResultCallback<> callback);
    void ShowResponseCode(const std::string& code) const;

    // Gives the account's cloud save, or null when it has none: at once from the local copy, or else by a download. A
    // copy or a download that is no usable save of this account, saved by a newer build or that cannot be read now
    // counts as none; the login asks about the last two instead (`DownloadSave`).
    void CheckCloudSaveData(const std::string& accountId, Callback<std::shared_ptr<UserData>> onComplete,
                            Callback<> onNetworkError);

    // Downloads the account's cloud save into the place of the local copy, and loads it. A download that is no save of
    // this account is kept under a backup name and gives no record; one saved by a newer build or that cannot be read
    // now stays as it came. Gives nothing when the service cannot be reached or the download cannot be stored.
    Routine DownloadSave(std::string accountId, std::optional<LoadedSave>* found);

    // The file in the save folder that holds what was last uploaded or downloaded.
    static std::string LocalCopyName(const std::string& accountId);
    static std::string Sign(std::string_view phone, std::string_view platform, std::string_view game,
                            std::string_view keyWord);

private:
    struct Answer {
        std::string Code;
        // Empty unless the service agreed and named an address that may be followed.
        std::string StorageUrl;
    };

    Routine Ask(std::string operation, std::string accountId, std::string keyWord, Answer* answer) const;
    // What a look at a save before an upload found.
    enum class Look { Older, Newer, Unknown };

    Routine LookAtCloud(std::string accountId, Look* look) const;
    Routine RunUpload(std::string accountId, std::string filePath, RequestResultCallback<> callback) const;
    Routine RunDownload(std::string accountId, RequestResultCallback<Download> callback) const;
    Routine RunDelete(std::string accountId, RequestResultCallback<> callback) const;
    Routine RunCheck(std::string accountId, Callback<std::shared_ptr<UserData>> onComplete, Callback<> onNetworkError);

    std::string m_Url;
    std::string m_ProjectName;
};

} // namespace Gloamrun
