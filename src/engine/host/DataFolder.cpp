#include "engine/host/DataFolder.h"

#include "engine/core/Journal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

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

bool Claim()
{
    const fs::path file = Path() / LockFileName;
    std::error_code ignored;
    fs::create_directories(Path(), ignored);
    // Open for the rest of the process's life, and closed in the programs that it starts. No link is followed, and a
    // pipe in its place does not wait for a writer.
    const int lock = open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) == 0)
        return true;
    const int error = errno;
    if (lock >= 0)
        close(lock);
    if (error == EWOULDBLOCK)
        return false;
    Journal::Warning("Cannot lock the data folder with {}: {}", file.string(), std::strerror(error));
    return true;
}

} // namespace Engine::DataFolder
