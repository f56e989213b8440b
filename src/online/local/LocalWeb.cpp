/*
 * Routes each web request to a local handler by the path of its URL. Send first looks up the fault
 * set for that service: a stall becomes a delayed timeout and a failure is answered at once, while
 * anything else goes on to Handle. Handle picks the cloud save, gift codes, feedback upload or
 * game server, and a path nobody knows gives 404.
 */
#include "online/local/LocalWeb.h"

#include "engine/core/Files.h"
#include "engine/core/Lists.h"
#include "engine/core/Routine.h"
#include "online/local/LocalCloud.h"
#include "online/local/LocalGameServer.h"
#include "online/local/LocalState.h"

#include <mutex>

namespace Gloamrun {
namespace {

constexpr size_t GiftCodeLength = 8;
constexpr int NotFound = 404;

struct Target {
    std::string Origin;
    // Without its first slash.
    std::string Path;
};

Target Split(const std::string& url)
{
    const size_t slash = std::min(url.find('/', url.find("//") + 2), url.size());
    return {url.substr(0, slash), url.substr(std::min(slash + 1, url.size()))};
}

StandIn ServiceAt(std::string_view path)
{
    if (path.starts_with("cloud"))
        return StandIn::CloudSave;
    return path == "usegift" ? StandIn::GiftCodes : StandIn::GameServer;
}

struct Gifts {
    static constexpr const char* FileName = "Gifts.json";
    std::vector<std::string> Redeemed;
    FIELDS(Redeemed)
};

// Every code of the right length is good once, and holds nothing.
HttpResponse UseGift(const HttpRequest& request)
{
    // The result code travels in the JSON body; the HTTP response itself is a success even for a
    // rejected gift code.
    const auto answer = [](int code, const char* message) {
        return HttpResponse::Ok(Json(Json::Object{{"code", code}, {"msg", message}, {"content", ""}}).ToText());
    };
    const std::string code = request.Field("cardID");
    // Send handles only Stall and Fail, so a refusal has to be acted on here.
    if (code.size() != GiftCodeLength || StandIns::FaultOf(StandIn::GiftCodes) == Fault::Refuse)
        return answer(404, "Unknown code");
    LocalState<Gifts> gifts;
    if (Contains(gifts.Redeemed, code))
        return answer(409, "Already redeemed");
    gifts.Redeemed.push_back(code);
    return gifts.Save() ? answer(200, "Redeemed") : answer(500, "Try again later");
}

// Only the latest feedback is kept.
HttpResponse UploadLog(const HttpRequest& request)
{
    const std::filesystem::path folder = StandIns::Folder() / "Feedback";
    std::filesystem::remove_all(folder);
    for (const FormField& field : request.Form) {
        const std::string name = field.FileName.empty() ? field.Name + ".txt" : field.FileName;
        if (Files::IsPlainName(name))
            Files::WriteAtomically(folder / name, field.Value);
    }
    return {.Status = 200, .Headers = {{"Player", request.Field("Player")}}};
}

// The parameters are taken by value because the routine goes on after Send has returned.
Routine TimeOut(double seconds, HttpTransport::Answer answer)
{
    co_await RealSeconds(seconds);
    answer(HttpResponse::Failure("Timeout was reached"));
}

} // namespace

void LocalWeb::Send(const HttpRequest& request, Answer answer)
{
    const Fault fault = StandIns::FaultOf(ServiceAt(Split(request.Url).Path));
    if (fault == Fault::Stall)
        StartRoutine(Forever, TimeOut(request.TimeoutSeconds, std::move(answer)));
    else
        answer(fault == Fault::Fail ? HttpResponse::Failure(StandIns::FailureText) : Handle(request));
}

HttpResponse LocalWeb::Handle(const HttpRequest& request)
{
    // The handlers read, change and write files. Without the lock, two requests at once could both
    // find the same gift code unused.
    static std::mutex oneAtATime;
    const std::scoped_lock lock(oneAtATime);

    const auto [origin, path] = Split(request.Url);
    if (ServiceAt(path) == StandIn::CloudSave)
        return LocalCloud::Handle(origin, path, request);
    if (path == "usegift")
        return UseGift(request);
    if (path == "uploadLog")
        return UploadLog(request);
    if (path == "quorvexgames")
        return HttpResponse::Ok(R"({"code":200,"msg":[]})");
    const std::optional<std::string> answer = LocalGameServer::Call(path, request);
    return answer ? HttpResponse::Ok(*answer) : HttpResponse{.Status = NotFound};
}

} // namespace Gloamrun
