#include "engine/core/Files.h"

#include "engine/core/Descriptor.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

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

void WriteToDisk(const fs::path& file, std::string_view content)
{
    const Descriptor output = Open(file, O_WRONLY | O_CREAT | O_TRUNC);
    while (!content.empty()) {
        const ssize_t written = write(output, content.data(), content.size());
        if (written >= 0)
            content.remove_prefix(written);
        else if (errno != EINTR)
            Fail("cannot write", file);
    }
    if (fsync(output) != 0)
        Fail("cannot flush", file);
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
    // The draft's name is fixed, so that kills leave no litter; the lock keeps a second running game out of it.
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

bool IsPlainName(std::string_view name)
{
    const auto isSpecial = [](unsigned char character) {
        return character < ' ' || character == '/' || character == '\\';
    };
    return !name.empty() && name != "." && name != ".." && name.size() + DraftSuffix.size() <= NAME_MAX &&
           std::ranges::none_of(name, isSpecial);
}

} // namespace Engine::Files
