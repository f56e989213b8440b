#include "support/FullDisk.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <mutex>
#include <string>

namespace {

// Never destroyed, since writes go on until the process has ended.
struct FullFile {
    std::atomic<bool> IsSet = false;
    std::mutex Mutex;
    std::string Path;
};

FullFile& Full()
{
    static FullFile& full = *new FullFile;
    return full;
}

bool IsFull(int descriptor)
{
    FullFile& full = Full();
    if (!full.IsSet)
        return false;
    char path[PATH_MAX];
    const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), path, sizeof path);
    const std::scoped_lock lock(full.Mutex);
    return length > 0 && std::string_view(path, length) == full.Path;
}

} // namespace

namespace Testing {

FullDisk::FullDisk(std::filesystem::path file)
{
    const std::scoped_lock lock(Full().Mutex);
    Full().Path = std::filesystem::weakly_canonical(file);
    Full().IsSet = true;
}

FullDisk::~FullDisk()
{
    Full().IsSet = false;
}

} // namespace Testing

// The programs of the tests write through here, before the system's own call.
extern "C" ssize_t write(int descriptor, const void* data, size_t size)
{
    if (IsFull(descriptor)) {
        errno = ENOSPC;
        return -1;
    }
    return syscall(SYS_write, descriptor, data, size);
}
