#pragma once

#include "engine/net/HttpTransport.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Answers in the place of all web services, inside the process.
class LocalWeb : public HttpTransport {
public:
    // No network has this name.
    static constexpr const char* Address = "http://stand-in.invalid";

    void Send(const HttpRequest& request, Answer answer) override;

    // Goes by the address's path alone, so it can serve at any origin. Any thread may call it.
    static HttpResponse Handle(const HttpRequest& request);
};

} // namespace Gloamrun
