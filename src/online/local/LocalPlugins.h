#pragma once

#include "online/PluginHost.h"

namespace Gloamrun {

// Stands in for the phone's plugins. Each call is logged, and does what a desktop can do in its place.
class LocalPlugins : public PluginHost {
public:
    void Request(const std::string& plugin, const std::string& method, const Json::Array& arguments,
                 Callback<const Json&> answer) override;

protected:
    bool Has(const std::string&) const override { return true; }
    Json Invoke(const std::string& plugin, const std::string& method, const Json::Array& arguments) override;

private:
    bool m_IsSocialInitialised = false;
};

} // namespace Gloamrun
