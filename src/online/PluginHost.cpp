#include "online/PluginHost.h"

#include "framework/core/Log.h"
#include "online/local/LocalPlugins.h"

namespace Gloamrun {
namespace {

std::shared_ptr<PluginHost> s_Host;

} // namespace

PluginHost& PluginHost::Instance()
{
    if (!s_Host)
        s_Host = std::make_shared<LocalPlugins>();
    return *s_Host;
}

void PluginHost::Install(std::shared_ptr<PluginHost> host)
{
    s_Host = std::move(host);
}

std::weak_ptr<PluginHost> PluginHost::Current()
{
    // Makes sure that a host exists before a weak pointer to it is given out.
    Instance();
    return s_Host;
}

Json PluginHost::Call(const std::string& plugin, const std::string& method, const Json::Array& arguments)
{
    if (Has(plugin))
        return Invoke(plugin, method, arguments);
    Log::Error("The plugin class {} is missing.", plugin);
    return {};
}

} // namespace Gloamrun
