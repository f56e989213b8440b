#include "online/local/LocalPlugins.h"

#include "engine/core/Crypto.h"
#include "engine/host/Host.h"
#include "engine/host/KeyValueStore.h"
#include "engine/scene/FrameLoop.h"
#include "framework/core/Log.h"
#include "online/Web.h"
#include "online/local/StandIn.h"

namespace Gloamrun {
namespace {

std::string DeviceId()
{
    KeyValueStore store(StandIns::Folder() / "Device.json");
    if (!store.Has("Id")) {
        store.Set("Id", Crypto::NewGuid());
        store.Flush();
    }
    return store.Get("Id").AsString();
}

} // namespace

Json LocalPlugins::Invoke(const std::string& plugin, const std::string& method, const Json::Array& arguments)
{
    // The arguments may be secrets.
    Log::Debug("Plugin call {}.{}", plugin, method);

    if (method == "getUniqueID")
        return DeviceId();
    if (method == "callUrlScheme")
        Web::OpenLink(arguments.at(0).AsString());
    // What is shared goes to the clipboard: the text, or the picture's path.
    if (method == "ShareText" || method == "ShareImage")
        Host::SetClipboardText(arguments.back().AsString());
    if (plugin == Market && method == "Exit")
        FrameLoop::RequestQuit();
    if (plugin == Social) {
        m_IsSocialInitialised |= method == "init";
        return m_IsSocialInitialised;
    }
    return method == "checkAndFixDependencies" ? Json("Available") : Json();
}

void LocalPlugins::Request(const std::string& plugin, const std::string& method, const Json::Array& arguments,
                           Callback<const Json&> answer)
{
    // Whoever listens for push tokens or the ads plugin's messages never hears any.
    if (Json result = Invoke(plugin, method, arguments); !result.IsNull())
        FrameLoop::Post({Forever, [answer = std::move(answer), result = std::move(result)] { answer(result); }});
}

} // namespace Gloamrun
