#include "engine/net/Http.h"

#include "engine/core/Journal.h"
#include "engine/net/NetworkTransport.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {
namespace {

std::shared_ptr<HttpTransport> s_Transport;

} // namespace

struct PendingRequest::State {
    std::optional<HttpResponse> Response;
    std::vector<Callback<const HttpResponse&>> Handlers;

    void Complete(HttpResponse response)
    {
        if (Response)
            return;
        if (!response.Failed() && (response.Status < 200 || response.Status >= 300))
            response.Error = fmt::format("HTTP status {}", response.Status);
        Response = std::move(response);
        for (const auto& handler : std::exchange(Handlers, {}))
            Guarded([&] { handler(*Response); });
    }
};

void PendingRequest::OnComplete(Callback<const HttpResponse&> handler) const
{
    if (IsDone())
        handler(*m_State->Response);
    else
        m_State->Handlers.push_back(std::move(handler));
}

bool PendingRequest::IsDone() const
{
    return m_State->Response.has_value();
}

void PendingRequest::await_suspend(Routine::Frame frame) const
{
    Until([request = *this] { return request.IsDone(); }).await_suspend(frame);
}

HttpResponse PendingRequest::await_resume() const
{
    return *m_State->Response;
}

PendingRequest Http::Send(const HttpRequest& request)
{
    if (!s_Transport)
        s_Transport = std::make_shared<NetworkTransport>();
    return Send(request, *s_Transport);
}

PendingRequest Http::Send(const HttpRequest& request, HttpTransport& transport)
{
    PendingRequest pending;
    pending.m_State = std::make_shared<PendingRequest::State>();
    const HttpTransport::Answer answer = [state = pending.m_State](HttpResponse response) {
        FrameLoop::Post(
            {Forever, [state, response = std::move(response)]() mutable { state->Complete(std::move(response)); }});
    };
    try {
        if (IsWebAddress(request.Url))
            transport.Send(request, answer);
        else
            answer(HttpResponse::Failure("The address is not an http or https one"));
    } catch (const std::exception& error) {
        answer(HttpResponse::Failure(error.what()));
    }
    return pending;
}

void Http::SetTransport(std::shared_ptr<HttpTransport> transport)
{
    s_Transport = std::move(transport);
}

} // namespace Engine
