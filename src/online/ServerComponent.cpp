/*
 * Sends the game's requests to its server and its logs to a log server, and keeps the network's
 * time. The addresses are built from the settings at each call. The clock is filled at launch, and
 * forgotten and filled again whenever the game regains focus; until an answer comes, the time
 * getters fall back on a default. Reached scores are passed on to the leaderboards from creation
 * on.
 */
#include "online/ServerComponent.h"

#include "engine/host/Calendar.h"
#include "engine/scene/Binding.h"
#include "framework/core/BuildConfiguration.h"
#include "framework/core/Log.h"
#include "online/LeaderBoards.h"
#include "online/NetworkClock.h"
#include "online/OnlineSettings.h"
#include "online/Web.h"
#include "online/local/StandIn.h"
#include "player/PlayerEvents.h"

namespace Gloamrun {

REGISTER_TYPES(ServerComponent);

namespace {

constexpr const char* Loopback = "http://127.0.0.1";

std::string WithPort(const std::string& address, const std::string& port)
{
    // A port "8080" adds ":8080"; an empty one adds no colon either.
    return port.empty() ? address : address + ":" + port;
}

} // namespace

ServerComponent::ServerComponent() : m_Clock(std::make_unique<NetworkClock>()) {}

// Defined here because the header only declares `NetworkClock`, and `unique_ptr` needs the whole
// type to delete it.
ServerComponent::~ServerComponent() = default;

void ServerComponent::OnCreated()
{
    QuorvexFrameworkComponent::OnCreated();
    PlayerEvents::ScoreReached.Add(this, LeaderBoards::UploadLeaderBoardData);
}

std::string ServerComponent::Url() const
{
    const ServerSettings settings = OnlineSettings::Read().Server;
    // The port belongs to the local host alone. A domain is used without it.
    return settings.UseLocalHost ? WithPort(Loopback, settings.Port) : Web::BaseAddress(settings.Domain);
}

std::string ServerComponent::LogUrl() const
{
    const ServerSettings settings = OnlineSettings::Read().Server;
    if (settings.UseLocalHost)
        return WithPort(Loopback, settings.LogPort);
    const std::string address = Web::BaseAddress(settings.LogDomain);
    // The check is on the setting, not on `address`: for an empty log domain, what `BaseAddress`
    // gives is used as it is, without the log port.
    return settings.LogDomain.empty() ? address : WithPort(address, settings.LogPort);
}

PendingRequest ServerComponent::Post(const std::string& func, HttpForm args) const
{
    return Web::Send(HttpRequest::Post(Url() + "/" + func, std::move(args)));
}

PendingRequest ServerComponent::Get(const std::string& func) const
{
    return Web::Send(HttpRequest::Get(Url() + "/" + func));
}

void ServerComponent::UploadData(const std::string& text) const
{
    Log::Debug(text);
    Post("uploadData", {{"uploadData", text}, {"versionCode", BuildConfiguration::Instance().VersionCode()}});
}

void ServerComponent::ValidateStr(const std::string& value) const
{
    const auto log = [](const HttpResponse& response) { Log::Debug(response.Body); };
    Post("validate", {{"string", value}}).OnComplete({this, log});
}

Routine ServerComponent::UploadLog(HttpForm form, Callback<> uploadSuccess, Callback<> uploadFailed)
{
    const HttpResponse response = co_await Web::Send(HttpRequest::Post(LogUrl() + "/uploadLog", std::move(form)));
    if (response.Failed()) {
        Log::Error(response.Error);
        uploadFailed();
        co_return;
    }
    uploadSuccess();
    Log::Debug("上传成功 {}", response.Header("Player"));
}

bool ServerComponent::HasSynchronizeWebTime() const
{
    return m_Clock->Now().has_value();
}

DateTime ServerComponent::NetworkTime() const
{
    // The default date makes `LeaderBoardType::IsExpired` true, so no board counts as open before
    // the time is known.
    return m_Clock->Now().value_or(DateTime{});
}

DateTime ServerComponent::UnTrustNow() const
{
    return m_Clock->Now().value_or(Calendar::Now());
}

void ServerComponent::Synchronize(DateTime networkTime)
{
    m_Clock->Set(networkTime);
}

void ServerComponent::Launcher()
{
    FetchTime();
}

// The player may have turned the device's clock while away.
void ServerComponent::OnFocus(bool hasFocus)
{
    if (!hasFocus)
        return;
    // Forgetting comes before the fetch. The other way round, it could discard a time that the
    // fetch had just set.
    m_Clock->Forget();
    FetchTime();
}

void ServerComponent::FetchTime()
{
    Log::Info("开始同步时间");
    auto [hosts, domesticHosts] = OnlineSettings::Read().Time;
    hosts.insert(hosts.end(), domesticHosts.begin(), domesticHosts.end());
    // With no host in either list, the device's time goes through `Synchronize` like a network
    // answer, and `NetworkTime` then rests on the device's clock.
    if (hosts.empty())
        StandIns::Answer(StandIn::Time, {this, [this] { Synchronize(Calendar::Now()); }});
    else
        m_Clock->Fetch(std::move(hosts));
}

} // namespace Gloamrun
