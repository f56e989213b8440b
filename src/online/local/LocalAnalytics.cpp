#include "online/local/LocalAnalytics.h"

#include "engine/core/Files.h"
#include "engine/host/Calendar.h"
#include "online/local/StandIn.h"

#include <fstream>

namespace Gloamrun {
namespace {

// A process that died while it wrote left the start of a line, which the next one would run into. Only the file itself
// is cut: a link in its place, which the addition refuses, is not followed.
void DropUnfinishedLine(const std::filesystem::path& file)
{
    std::error_code unknown;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file, unknown)) ||
        std::filesystem::file_size(file) == 0)
        return;
    char last = '\n';
    std::ifstream(file, std::ios::binary).seekg(-1, std::ios::end).get(last);
    if (last == '\n')
        return;
    const std::string content = Files::Read(file);
    const size_t end = content.rfind('\n');
    std::filesystem::resize_file(file, end == std::string::npos ? 0 : end + 1);
}

} // namespace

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
    DropUnfinishedLine(file);
    Files::Append(file, line.ToText() + '\n');
}

std::vector<Json> LocalAnalytics::Events()
{
    std::vector<Json> events;
    if (!Files::Exists(File()))
        return events;
    const std::string content = Files::Read(File());
    std::string_view rest = content;
    for (size_t end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
        events.push_back(Json::Parse(rest.substr(0, end), File().string()));
        rest.remove_prefix(end + 1);
    }
    return events;
}

} // namespace Gloamrun
