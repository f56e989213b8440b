/*
 * Builds one process-wide index from content folders and answers lookups by address, extension and
 * label from it. The first use of the index scans the two standard folders; `Mount` adds others on
 * top through the same `AddFolder`. Lookups hand out pointers into the index, and a file's bytes
 * are read from disk only when `ReadAll` or `ReadJson` is called.
 */
#include "engine/assets/ContentFiles.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Keyed by address and extension.
using Index = std::map<std::string, ContentFile>;

void AddFolder(Index& index, const fs::path& folder)
{
    // With an error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    std::error_code missingFolder;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, missingFolder)) {
        if (!entry.is_regular_file())
            continue;
        const std::string name = entry.path().lexically_relative(folder).generic_string();
        // Cuts off the first folder: "screens/Dialog/TipDialog.json" has the key
        // "Dialog/TipDialog.json". Without a slash, `npos + 1` wraps to 0 and the whole name is
        // kept.
        const std::string key = name.substr(name.find('/') + 1);
        index[key] = {name, key.substr(0, key.size() - entry.path().extension().native().size()), entry.path()};
    }
}

Index& SharedIndex()
{
    static Index& index = []() -> Index& {
        Index& files = *new Index;
        AddFolder(files, ContentFiles::BuildFolder() / "content");
        // Scanned second, so a baked file replaces one in "content" with the same key.
        AddFolder(files, ContentFiles::BuildFolder() / "baked");
        return files;
    }();
    return index;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

bool ContentFile::HasLabel(std::string_view label) const
{
    std::string_view rest = Name;
    // Only parts that end in a slash are compared, so the file's own name is not a label.
    for (size_t slash = rest.find('/'); slash != std::string_view::npos; slash = rest.find('/')) {
        if (EqualIgnoringCase(rest.substr(0, slash), label))
            return true;
        rest.remove_prefix(slash + 1);
    }
    return false;
}

std::string ContentFile::ReadAll() const
{
    std::ifstream stream(Path, std::ios::binary);
    if (!stream)
        throw DataError(fmt::format("{}: cannot be read", Name));
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

Json ContentFile::ReadJson() const
{
    return Json::Parse(ReadAll(), Name);
}

fs::path ContentFiles::BuildFolder()
{
    // A program at "/game/bin/run" gives "/game".
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

void ContentFiles::Mount(const fs::path& folder)
{
    AddFolder(SharedIndex(), folder);
}

void ContentFiles::UnmountAll()
{
    // Pointers from earlier lookups dangle after this, whereas `Mount` keeps them valid but may
    // overwrite what they point to. The two standard folders go too and are not scanned again.
    SharedIndex().clear();
}

const ContentFile* ContentFiles::Find(std::string_view address, std::string_view extension)
{
    const auto found = SharedIndex().find(fmt::format("{}{}", address, extension));
    return found == SharedIndex().end() ? nullptr : &found->second;
}

const ContentFile& ContentFiles::Require(std::string_view address, std::string_view extension)
{
    const ContentFile* file = Find(address, extension);
    if (!file)
        throw DataError(fmt::format("no asset \"{}\" ({})", address, extension.empty() ? "file" : extension));
    return *file;
}

std::vector<const ContentFile*> ContentFiles::WithLabels(const std::vector<std::string>& labels,
                                                         std::string_view extension)
{
    std::vector<const ContentFile*> files;
    for (const auto& entry : SharedIndex()) {
        const ContentFile& file = entry.second;
        const auto hasLabel = [&file](const std::string& label) { return file.HasLabel(label); };
        // An empty list of labels matches every file with the extension.
        if (file.Name.ends_with(extension) && std::ranges::all_of(labels, hasLabel))
            files.push_back(&file);
    }
    return files;
}

} // namespace Engine
