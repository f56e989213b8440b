#include "online/local/LocalAnalytics.h"

#include "engine/core/Files.h"
#include "engine/host/Calendar.h"
#include "online/local/StandIn.h"

#include <fstream>

namespace Gloamrun {

std::filesystem::path LocalAnalytics::File()
{
    return StandIns::Folder() / "Analytics.jsonl";
}

void LocalAnalytics::Event(const std::string& name, const std::string& parametersJson)
{
    const Json line = Json::Object{{"time", Calendar::Now().ToString("yyyy-MM-dd HH:mm:ss")},
                                   {"event", name},
                                   {"user", m_UserId},
                                   {"header", m_Header},
                                   {"parameters", Json::Parse(parametersJson)}};
    const std::filesystem::path file = File();
    std::filesystem::create_directories(file.parent_path());
    if (Files::Exists(file) && std::filesystem::file_size(file) >= FileSizeLimit)
        std::filesystem::rename(file, file.string() + ".old");
    std::ofstream(file, std::ios::app) << line.ToText() << '\n';
}

} // namespace Gloamrun
