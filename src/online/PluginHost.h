#pragma once

#include "engine/core/Callback.h"
#include "engine/data/Json.h"
#include "game/Gloamrun.h"

#include <memory>

namespace Gloamrun {

// The phone's side of the app: plugins whose methods are called by name.
class PluginHost {
public:
    static constexpr const char* Activity = "activity";
    static constexpr const char* Market = "com.quorvex.marketmanager.MarketManager";
    static constexpr const char* Ads = "com.quorvex.ads.Manager";
    static constexpr const char* Analytics = "analytics";
    static constexpr const char* Attribution = "attribution";
    static constexpr const char* Crash = "crash";
    static constexpr const char* Push = "push";
    static constexpr const char* Social = "social";

    // The stand-in, unless another was installed.
    static PluginHost& Instance();
    static void Install(std::shared_ptr<PluginHost> host);
    // The same, for what must notice that another has been installed since.
    static std::weak_ptr<PluginHost> Current();
    virtual ~PluginHost() = default;

    // Gives the method's result. A missing plugin is logged as an error and gives null.
    Json Call(const std::string& plugin, const std::string& method, const Json::Array& arguments = {});
    // For a method that answers on a later frame, or whenever it has news.
    virtual void Request(const std::string& plugin, const std::string& method, const Json::Array& arguments,
                         Callback<const Json&> answer) = 0;

protected:
    virtual bool Has(const std::string& plugin) const = 0;
    virtual Json Invoke(const std::string& plugin, const std::string& method, const Json::Array& arguments) = 0;
};

} // namespace Gloamrun
