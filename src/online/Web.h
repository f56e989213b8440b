#pragma once

#include "engine/data/Json.h"
#include "engine/net/Http.h"
#include "game/Gloamrun.h"

// What all clients of web services share.
namespace Gloamrun::Web {

// The base address for an address setting. An empty one is the stand-ins', and one without a scheme is https.
std::string BaseAddress(std::string_view setting);

// Sends to the network or to the stand-ins, as the address says, with the configured time-out.
PendingRequest Send(HttpRequest request);

// Whether a service at `base` may send the game on to `url`: to the web only, and never from https to plain http.
bool MayFollow(std::string_view base, std::string_view url);

// Opens an address that a server named. Anything but http and https gives false.
bool OpenLink(std::string_view url);

// Null for an answer that failed or is no JSON.
Json ReadAnswer(const HttpResponse& response);

// Services send their "code" and "status" as a whole number or as a text. Anything else reads as empty.
std::string ReadCode(const Json& value);

} // namespace Gloamrun::Web
