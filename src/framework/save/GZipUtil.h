#pragma once

#include "engine/data/Json.h"
#include "engine/data/Record.h"
#include "framework/Framework.h"

#include <filesystem>

// Compression in memory, for saves and small folders. Errors are thrown to the caller.
namespace QuorvexFramework::GZipUtil {

// Far above any real save or log folder; a stream that unpacks to more is refused.
inline constexpr size_t LargestContent = 32 << 20;

// One entry of a packed folder. The name begins with "/" and is relative to that folder.
struct SerializeFileInfo {
    std::string FileName;
    Bytes FileBuffer;
    bool IsFile = false;

    FIELDS(FileName, FileBuffer, IsFile)
};

bool IsGZipHeader(std::string_view bytes);
std::string Compress(std::string_view uncompressed);
std::string Decompress(std::string_view compressed);

// Packs a folder tree into one file: the gzip stream of its entries, which is no ZIP archive whatever its name.
void Compress(const std::filesystem::path& dirPath, const std::filesystem::path& fileName);
// Writes nothing if an entry would leave the folder.
void DeCompress(const std::filesystem::path& fileName, const std::filesystem::path& dirPath);

// Hyphens between the digits are ignored.
std::string ToByteArray(std::string hexString);

// The serialized form of saves and packed folders: CBOR, keyed by field name.
std::string Serialize(const Json& graph);
Json Deserialize(std::string_view bytes, std::string_view source);

} // namespace QuorvexFramework::GZipUtil
