#include "engine/core/Files.h"

#include "engine/core/Descriptor.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view DraftSuffix = ".tmp";

[[noreturn]] void Fail(const char* action, const fs::path& file, int error = errno)
{
    throw fs::filesystem_error(action, file, std::error_code(error, std::generic_category()));
}

Descriptor Open(const fs::path& path, int flags)
{
    const int number = open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (number < 0)
        Fail("cannot open", path);
    return Descriptor(number);
}

void WriteAll(const Descriptor& output, const fs::path& file, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t written = write(output, content.data(), content.size());
        if (written >= 0)
            content.remove_prefix(written);
        else if (errno != EINTR)
            Fail("cannot write", file);
    }
}

// The draft is made afresh: a link or a second name planted in its place would have the content written elsewhere.
void WriteToDisk(const fs::path& file, std::string_view content)
{
    if (unlink(file.c_str()) != 0 && errno != ENOENT)
        Fail("cannot replace", file);
    const Descriptor output = Open(file, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    WriteAll(output, file, content);
    if (fsync(output) != 0)
        Fail("cannot flush", file);
}

// The folders that this process holds, by device and inode. Their descriptors stay open, so no inode is used again.
struct HeldFolders {
    std::mutex Mutex;
    std::vector<std::pair<dev_t, ino_t>> Folders;
    // Where the folder's lock is this process's own, it keeps threads apart instead.
    std::mutex Writes;
};

HeldFolders& Held()
{
    static auto& held = *new HeldFolders;
    return held;
}

} // namespace

bool Exists(const fs::path& file)
{
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

std::string Read(const fs::path& file, size_t sizeLimit)
{
    const size_t size = fs::file_size(file);
    if (size > sizeLimit)
        Fail("cannot read", file, EFBIG);
    const Descriptor input = Open(file, O_RDONLY);
    std::string content(size, '\0');
    size_t filled = 0;
    while (filled < size) {
        const ssize_t count = read(input, content.data() + filled, size - filled);
        if (count == 0)
            break;
        if (count > 0)
            filled += count;
        else if (errno != EINTR)
            Fail("cannot read", file);
    }
    content.resize(filled);
    return content;
}

void WriteAtomically(const fs::path& file, std::string_view content)
{
    const fs::path folderPath = fs::absolute(file).parent_path();
    fs::create_directories(folderPath);
    const Descriptor folder = Open(folderPath, O_RDONLY | O_DIRECTORY);
    // The draft's name is fixed, so that kills leave no litter; the lock keeps a second writer out of it.
    std::unique_lock<std::mutex> threads;
    struct stat status {};
    if (fstat(folder, &status) != 0)
        Fail("cannot examine", folderPath);
    {
        HeldFolders& held = Held();
        const std::scoped_lock guard(held.Mutex);
        if (std::ranges::find(held.Folders, std::pair(status.st_dev, status.st_ino)) != held.Folders.end())
            threads = std::unique_lock(held.Writes);
    }
    if (!threads)
        flock(folder, LOCK_EX);

    const fs::path draft = fs::path(file) += DraftSuffix;
    try {
        WriteToDisk(draft, content);
        fs::rename(draft, file);
    } catch (const fs::filesystem_error&) {
        unlink(draft.c_str());
        throw;
    }
    fsync(folder);
}

bool HoldFolder(const fs::path& path)
{
    // Open for the rest of the process's life, and closed in the programs that it starts.
    const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        Fail("cannot open", path);
    struct stat status {};
    if (flock(folder, LOCK_EX | LOCK_NB) != 0 || fstat(folder, &status) != 0) {
        const int error = errno;
        close(folder);
        if (error == EWOULDBLOCK)
            return false;
        Fail("cannot lock", path, error);
    }
    HeldFolders& held = Held();
    const std::scoped_lock guard(held.Mutex);
    held.Folders.emplace_back(status.st_dev, status.st_ino);
    return true;
}

void Append(const fs::path& file, std::string_view content)
{
    // Without O_NONBLOCK a pipe in the file's place would wait for a reader for ever, and without O_NOFOLLOW a link
    // there would have the addition written wherever it points.
    const Descriptor output = Open(file, O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOFOLLOW);
    struct stat status {};
    if (fstat(output, &status) != 0)
        Fail("cannot examine", file);
    if (!S_ISREG(status.st_mode))
        Fail("cannot append to", file, EINVAL);
    try {
        WriteAll(output, file, content);
    } catch (const fs::filesystem_error&) {
        // Should this fail as well, the reader is left to drop the unfinished addition.
        [[maybe_unused]] const int ignored = ftruncate(output, status.st_size);
        throw;
    }
}

namespace {

// "NAME.kind", or "NAME.kind2" and so on: the first that nothing takes.
fs::path FreeName(const fs::path& file, std::string_view kind)
{
    const auto isTaken = [](const fs::path& path) {
        std::error_code ignored;
        return fs::exists(fs::symlink_status(path, ignored));
    };
    const std::string suffix = "." + std::string(kind);
    fs::path backup = fs::path(file) += suffix;
    for (int number = 2; isTaken(backup); ++number)
        backup = fs::path(file) += suffix + std::to_string(number);
    return backup;
}

} // namespace

fs::path SetAside(const fs::path& file, std::string_view kind)
{
    const fs::path backup = FreeName(file, kind);
    fs::rename(file, backup);
    return backup;
}

fs::path KeepCopy(const fs::path& file, std::string_view kind)
{
    const fs::path copy = FreeName(file, kind);
    std::error_code failure;
    // A link is made at once, or not at all. Where there are none, a copy that a kill cuts short leaves the file.
    fs::create_hard_link(file, copy, failure);
    if (failure)
        fs::copy_file(file, copy);
    return copy;
}

bool IsReadFailure(std::error_code failure)
{
    // What stands at the path is no file of the game's, or one that would not be read whatever the system did.
    for (const std::errc content : {std::errc::is_a_directory, std::errc::not_supported, std::errc::file_too_large,
                                    std::errc::too_many_symbolic_link_levels}) {
        if (failure == content)
            return false;
    }
    return static_cast<bool>(failure);
}

bool IsReadFailure(const std::exception& error)
{
    if (const auto* failure = dynamic_cast<const fs::filesystem_error*>(&error))
        return IsReadFailure(failure->code());
    return dynamic_cast<const std::bad_alloc*>(&error) != nullptr;
}

bool IsPlainName(std::string_view name)
{
    const auto isSpecial = [](unsigned char character) {
        return character < ' ' || character == '/' || character == '\\';
    };
    return !name.empty() && name != "." && name != ".." && name.size() + DraftSuffix.size() <= NAME_MAX &&
           std::ranges::none_of(name, isSpecial);
}

} // namespace Engine::Files
