#include "framework/save/GZipUtil.h"

#include "engine/core/Crypto.h"
#include "engine/core/Files.h"
#include "engine/core/Gzip.h"
#include "engine/data/Fields.h"

namespace QuorvexFramework::GZipUtil {
namespace {

namespace fs = std::filesystem;

// A folder's entry comes before those inside it.
void Collect(const fs::path& folder, const std::string& prefix, std::vector<SerializeFileInfo>& entries)
{
    std::vector<fs::directory_entry> listing(fs::directory_iterator(folder), {});
    std::ranges::stable_partition(listing, [](const fs::directory_entry& entry) { return entry.is_directory(); });
    for (const fs::directory_entry& entry : listing) {
        const std::string name = prefix + "/" + entry.path().filename().string();
        if (entry.is_directory()) {
            entries.push_back({.FileName = name});
            Collect(entry, name, entries);
        } else {
            const std::string content = Files::Read(entry);
            entries.push_back({name, Bytes(content.begin(), content.end()), true});
        }
    }
}

fs::path RelativePathOf(const SerializeFileInfo& entry)
{
    const fs::path path = fs::path(entry.FileName).relative_path();
    if (path.empty() ||
        !std::all_of(path.begin(), path.end(), [](auto& step) { return Files::IsPlainName(step.native()); }))
        throw DataError(fmt::format("The entry \"{}\" would leave its folder.", entry.FileName));
    return path;
}

} // namespace

bool IsGZipHeader(std::string_view bytes)
{
    return bytes.starts_with("\x1F\x8B");
}

std::string Compress(std::string_view uncompressed)
{
    return Gzip::Compress(uncompressed);
}

std::string Decompress(std::string_view compressed)
{
    return Gzip::Decompress(compressed, LargestContent);
}

void Compress(const fs::path& dirPath, const fs::path& fileName)
{
    std::vector<SerializeFileInfo> entries;
    Collect(dirPath, "", entries);
    Files::WriteAtomically(fileName, Compress(Serialize(ToJson(entries))));
}

void DeCompress(const fs::path& fileName, const fs::path& dirPath)
{
    const Json list = Deserialize(Decompress(Files::Read(fileName)), fileName.native());
    const auto entries = FromJson<std::vector<SerializeFileInfo>>(list, fileName, ReadMode::Tolerant);
    std::ranges::for_each(entries, RelativePathOf);
    for (const SerializeFileInfo& entry : entries) {
        const fs::path target = dirPath / RelativePathOf(entry);
        if (entry.IsFile)
            Files::WriteAtomically(target, std::string(entry.FileBuffer.begin(), entry.FileBuffer.end()));
        else
            fs::create_directories(target);
    }
}

std::string ToByteArray(std::string hexString)
{
    std::erase(hexString, '-');
    return Crypto::FromHex(hexString);
}

std::string Serialize(const Json& graph)
{
    const Bytes bytes = graph.ToCbor();
    return {bytes.begin(), bytes.end()};
}

Json Deserialize(std::string_view bytes, std::string_view source)
{
    return Json::ParseCbor({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, source);
}

} // namespace QuorvexFramework::GZipUtil
