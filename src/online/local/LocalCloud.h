#pragma once

#include "engine/net/HttpMessage.h"
#include "game/Gloamrun.h"

// Stands in for the cloud-save service and for the storage behind it. It signs with the key words of the settings.
namespace Gloamrun::LocalCloud {

HttpResponse Handle(const std::string& origin, const std::string& path, const HttpRequest& request);

} // namespace Gloamrun::LocalCloud
