#include "online/Web.h"

#include "engine/host/Host.h"
#include "engine/net/NetworkTransport.h"
#include "online/OnlineSettings.h"
#include "online/local/LocalWeb.h"

namespace Gloamrun::Web {
namespace {

// Ignores case. A text shorter than the scheme is unequal in length and so gives false. The letter
// is taken as unsigned because tolower is undefined for negative values.
bool IsSecure(std::string_view url)
{
    constexpr std::string_view scheme = "https:";
    return std::ranges::equal(url.substr(0, scheme.size()), scheme,
                              [](unsigned char letter, char wanted) { return std::tolower(letter) == wanted; });
}

} // namespace

std::string BaseAddress(std::string_view setting)
{
    if (setting.empty())
        return LocalWeb::Address;
    // Only one slash is removed, so that callers can add their own: "host/api/" becomes "host/api"
    // behind the https scheme.
    if (setting.ends_with('/'))
        setting.remove_suffix(1);
    const bool hasScheme = setting.find("://") != std::string_view::npos;
    return fmt::format("{}{}", hasScheme ? "" : "https://", setting);
}

PendingRequest Send(HttpRequest request)
{
    const NetworkSettings settings = OnlineSettings::Read().Network;
    // A configured time-out overrides the request's own; zero or less leaves that as it is.
    if (settings.TimeoutSeconds > 0)
        request.TimeoutSeconds = settings.TimeoutSeconds;
    // The slash ends the match, so a longer host or port that merely begins with the same text
    // goes to the network.
    if (request.Url.starts_with(fmt::format("{}/", LocalWeb::Address))) {
        LocalWeb standIns;
        return Http::Send(request, standIns);
    }
    NetworkTransport network(settings.AuthoritiesFile);
    return Http::Send(request, network);
}

bool MayFollow(std::string_view base, std::string_view url)
{
    return IsWebAddress(url) && (IsSecure(url) || !IsSecure(base));
}

// For a blank text the search gives npos, and npos + 1 wraps to 0, which leaves an empty address.
bool OpenLink(std::string_view url)
{
    // A plain-text answer may end in a line break.
    url = url.substr(0, url.find_last_not_of(" \t\r\n") + 1);
    if (!IsWebAddress(url))
        return false;
    Host::OpenLink(std::string(url));
    return true;
}

Json ReadAnswer(const HttpResponse& response)
{
    try {
        return response.Failed() ? Json() : Json::Parse(response.Body);
    } catch (const DataError&) {
        return {};
    }
}

// A code sent as 200 and one sent as "200" both read as "200", so callers compare texts only.
std::string ReadCode(const Json& value)
{
    return value.IsInteger() ? std::to_string(value.AsInteger()) : value.AsString();
}

} // namespace Gloamrun::Web
