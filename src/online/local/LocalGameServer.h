#pragma once

#include "engine/net/HttpMessage.h"
#include "game/Gloamrun.h"

#include <optional>

// Stands in for the game server. Its boards hold the accounts of this device, and every challenge is always on.
namespace Gloamrun::LocalGameServer {

// Nothing for an unknown function or player.
std::optional<std::string> Call(const std::string& function, const HttpRequest& request);

} // namespace Gloamrun::LocalGameServer
