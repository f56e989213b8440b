#include "engine/host/DataFolder.h"

#include <cstdlib>

namespace Engine::DataFolder {
namespace {

namespace fs = std::filesystem;

fs::path s_Override;

fs::path Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

fs::path Path()
{
    if (!s_Override.empty())
        return s_Override;
    const fs::path dataHome = Variable("XDG_DATA_HOME");
    return fs::absolute((dataHome.is_absolute() ? dataHome : Variable("HOME") / ".local/share") / "gloamrun");
}

void Override(const fs::path& folder)
{
    s_Override = fs::absolute(folder);
}

} // namespace Engine::DataFolder
