#pragma once

#include "engine/data/Json.h"
#include "online/TandrelSdk.h"

#include <filesystem>

namespace Gloamrun {

// Stands in for the analytics log: one JSON line for each event, in a file that never leaves the device.
// A full file replaces the one before it.
class LocalAnalytics final : public Tandrel::AnalyticsLog {
public:
    static constexpr uintmax_t FileSizeLimit = 256 << 10;
    static std::filesystem::path File();
    // The events of the file, oldest first. A last line that was cut off while it was written is left out.
    static std::vector<Json> Events();

    void Event(const std::string& name, const std::string& parametersJson) override;
    void SetHeader(const std::string& name, const std::string& value) override { m_Header.Set(name, value); }
    void SetUserId(const std::string& id) override { m_UserId = id; }

private:
    Json m_Header = Json::Object{};
    std::string m_UserId;
};

} // namespace Gloamrun
