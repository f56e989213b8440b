#include "engine/host/DataFolder.h"

#include "engine/core/Files.h"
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

Ownership Claim()
{
    const fs::path folder = Path();
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    try {
        if (!Files::HoldFolder(folder))
            return Ownership::InUse;
    } catch (const fs::filesystem_error& error) {
        Journal::Error("Cannot lock the data folder: {}", error.what());
        return Ownership::CannotLock;
    }
    // An older build that runs on the folder holds only the file, and starts only where it can lock it. Open for the
    // rest of the process's life, and closed in the programs that it starts. No link is followed, and a pipe in its
    // place does not wait for a writer.
    const fs::path file = folder / LockFileName;
    const int fileLock = open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fileLock >= 0 && flock(fileLock, LOCK_EX | LOCK_NB) == 0)
        return Ownership::Owned;
    const int error = errno;
    if (fileLock >= 0)
        close(fileLock);
    if (error == EWOULDBLOCK)
        return Ownership::InUse;
    Journal::Info("{} cannot be locked, but the folder is: {}", file.string(), std::strerror(error));
    return Ownership::Owned;
}

} // namespace Engine::DataFolder
