#pragma once

#include "engine/core/Routine.h"
#include "engine/net/HttpTransport.h"

#include <memory>

namespace Engine {

// A request on its way. It completes exactly once, on the main thread and on a later frame, whether or not anyone
// still holds it. A routine can await it: `const HttpResponse response = co_await Http::Send(request);`
class PendingRequest {
public:
    // Runs the handler on completion, or at once if that has passed.
    void OnComplete(Callback<const HttpResponse&> handler) const;
    bool IsDone() const;

    bool await_ready() const { return IsDone(); }
    void await_suspend(Routine::Frame frame) const;
    HttpResponse await_resume() const;

private:
    friend class Http;
    struct State;

    std::shared_ptr<State> m_State;
};

// Sends requests without ever holding up a frame. An address that is not http or https fails unsent.
class Http {
public:
    static PendingRequest Send(const HttpRequest& request);
    static PendingRequest Send(const HttpRequest& request, HttpTransport& transport);

    // What `Send` uses when it is given no transport; null restores the network.
    static void SetTransport(std::shared_ptr<HttpTransport> transport);
};

} // namespace Engine
