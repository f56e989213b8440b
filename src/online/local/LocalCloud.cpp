#include "online/local/LocalCloud.h"

#include "engine/core/Crypto.h"
#include "engine/core/Files.h"
#include "online/OnlineSettings.h"
#include "online/QuorvexCloudSave.h"
#include "online/local/StandIn.h"

namespace Gloamrun::LocalCloud {
namespace {

// Handle tells storage requests from operations by this prefix, and Store cuts it off by its
// length, so the closing slash belongs to it.
constexpr std::string_view StoragePath = "cloudstorage/";
constexpr int Agreed = 1;
constexpr int BadSignature = 2;
constexpr int NoSave = 10;
constexpr int DeleteFailed = 11;

std::filesystem::path FileOf(const std::string& object)
{
    return StandIns::Folder() / "Cloud" / object;
}

// Good for one object and one method, until the program ends.
std::string SignedPath(const std::string& object, HttpMethod method)
{
    static const std::string secret = Crypto::RandomBytes(32);
    const std::string signature = Crypto::Sha256(fmt::format("{} {} {}", object, static_cast<int>(method), secret));
    return fmt::format("{}{}/{}", StoragePath, object, Crypto::ToHex(signature));
}

// The path is the prefix, the object and the signature, parted by slashes. If the last slash is
// missing, the length wraps to a huge number and the object is the whole rest; the comparison then
// fails, as a signed path has that slash. The check comes before any file is touched. Since the
// method is part of the signature, a path given for loading cannot be used to save.
HttpResponse Store(const std::string& path, const HttpRequest& request)
{
    const std::string object = path.substr(StoragePath.size(), path.rfind('/') - StoragePath.size());
    if (path != SignedPath(object, request.Method))
        return {.Status = 403};
    if (request.Method == HttpMethod::Get)
        return HttpResponse::Ok(Files::Read(FileOf(object)));
    Files::WriteAtomically(FileOf(object), request.Body);
    return HttpResponse::Ok({});
}

// Saving and loading have their own key words, and every other operation is checked against the
// one for deleting.
bool IsSigned(const std::string& operation, const HttpRequest& request)
{
    const CloudSaveSettings keys = OnlineSettings::Read().CloudSave;
    const std::string& keyWord = operation == "cloudsave"   ? keys.UploadKey
                                 : operation == "cloudload" ? keys.DownloadKey
                                                            : keys.DeleteKey;
    return request.Field("sign") ==
           QuorvexCloudSave::Sign(request.Field("phone"), request.Field("platform"), request.Field("game"), keyWord);
}

// Operations answer with HTTP 200 even when they fail; the result is in "code", and "signurl" is
// empty unless there is a path to go to.
HttpResponse Answer(int code, const std::string& storageUrl = {})
{
    return HttpResponse::Ok(Json(Json::Object{{"code", code}, {"signurl", storageUrl}}).ToText());
}

} // namespace

HttpResponse Handle(const std::string& origin, const std::string& path, const HttpRequest& request)
{
    if (path.starts_with(StoragePath))
        return Store(path, request);
    if (!IsSigned(path, request) || StandIns::FaultOf(StandIn::CloudSave) == Fault::Refuse)
        return Answer(BadSignature);

    // A digest, so that no account id can name a path.
    const std::string object = Crypto::ToHex(Crypto::Sha256(request.Field("game") + "/" + request.Field("phone")));
    // Comes before the test for a file, because the first save of a player has none yet.
    if (path == "cloudsave")
        return Answer(Agreed, origin + "/" + SignedPath(object, HttpMethod::Put));
    if (!std::filesystem::exists(FileOf(object)))
        return Answer(NoSave);
    if (path == "cloudload")
        return Answer(Agreed, origin + "/" + SignedPath(object, HttpMethod::Get));
    std::error_code ignored;
    // The name is tested first, so an unknown operation removes nothing. An error while removing
    // counts as a failed deletion and does not throw.
    return Answer(path == "clouddelete" && std::filesystem::remove(FileOf(object), ignored) ? Agreed : DeleteFailed);
}

} // namespace Gloamrun::LocalCloud
