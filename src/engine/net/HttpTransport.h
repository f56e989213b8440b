#pragma once

#include "engine/net/HttpMessage.h"

#include <functional>

namespace Engine {

// What carries a request to whoever answers it: the network, or something inside the process.
class HttpTransport {
public:
    // To be called once, from any thread, during `Send` or later; with a failure when the request's time is up.
    using Answer = std::function<void(HttpResponse)>;

    virtual ~HttpTransport() = default;
    virtual void Send(const HttpRequest& request, Answer answer) = 0;
};

} // namespace Engine
