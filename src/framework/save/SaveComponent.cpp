#include "framework/save/SaveComponent.h"

#include "engine/core/Crypto.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "framework/core/BuildConfiguration.h"
#include "framework/core/Log.h"
#include "framework/save/GZipUtil.h"
#include "framework/utility/RuntimeUtilities.h"

#include <bit>
#include <cstring>
#include <fstream>

namespace QuorvexFramework {
namespace {

constexpr float ShortestAutoSaveInterval = 10;

// The start of a save file, byte for byte.
struct SaveHeader {
    int32_t Signature;
    int32_t MainVersion;
    int32_t SubVersion;
    int32_t PayloadLength;
};
static_assert(sizeof(SaveHeader) == 16 && std::endian::native == std::endian::little);

SaveHeader HeaderOf(std::string_view file, const std::string& fileName)
{
    SaveHeader header;
    if (file.size() < sizeof header)
        throw DataError(fileName + ": too short for its header");
    std::memcpy(&header, file.data(), sizeof header);
    return header;
}

// Only a signed header with a length that the file holds tells a version; otherwise the numbers are chance bytes.
// A newer sub version counts as much as a newer main version: this build would drop what that one added, and the
// newer build, seeing its own number no more, would run its migration again over what is left.
bool IsNewerHeader(const SaveHeader& header, size_t payloadRoom)
{
    const bool isWhole = header.PayloadLength >= 0 && static_cast<size_t>(header.PayloadLength) <= payloadRoom;
    const bool isNewer = header.MainVersion > SaveComponent::SaveFileMainVersion ||
                         (header.MainVersion == SaveComponent::SaveFileMainVersion &&
                          header.SubVersion > SaveComponent::SaveFileSubVersion);
    return header.Signature == SaveComponent::SaveFileSignature && isWhole && isNewer;
}

bool HoldsSaveOfNewerBuild(const std::string& path)
{
    if (!Files::Exists(path))
        return false;
    SaveHeader header;
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header))
        return false;
    std::error_code unknown;
    const uintmax_t size = std::filesystem::file_size(path, unknown);
    return !unknown && IsNewerHeader(header, size - sizeof header);
}

Json GraphOf(std::string_view file, const SaveHeader& header, const std::string& fileName)
{
    file.remove_prefix(sizeof header);
    if (header.PayloadLength < 0 || header.PayloadLength > std::ssize(file))
        throw DataError(fmt::format("{}: has {} of its {} bytes", fileName, file.size(), header.PayloadLength));
    const std::string_view payload = file.substr(0, header.PayloadLength);
    if (GZipUtil::IsGZipHeader(payload))
        return GZipUtil::Deserialize(GZipUtil::Decompress(payload), fileName);
    return GZipUtil::Deserialize(payload, fileName);
}

const std::string& CipherKey()
{
    return BuildConfiguration::Instance().Services["Save"]["Key"].AsString();
}

bool Succeeds(const std::function<bool()>& attempt, std::error_code* failure = nullptr)
{
    std::error_code reason;
    try {
        return attempt();
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Error(error);
        reason = error.code();
    } catch (const std::exception& error) {
        Log::Error(error);
        reason = std::make_error_code(std::errc::io_error);
    }
    if (failure)
        *failure = reason;
    return false;
}

} // namespace

REGISTER_TYPES(SaveComponent);

bool SaveComponent::IsOfNewerBuild(std::string_view file)
{
    return file.size() >= sizeof(SaveHeader) && IsNewerHeader(HeaderOf(file, {}), file.size() - sizeof(SaveHeader));
}

void SaveComponent::OnCreated()
{
    QuorvexFrameworkComponent::OnCreated();
    m_DirPath = RuntimeUtilities::Path::GetProtectPath() + "/Save/";
}

std::string SaveComponent::PathOf(const std::string& fileName) const
{
    if (!Files::IsPlainName(fileName))
        throw std::invalid_argument(fmt::format("\"{}\" is no name for a save file.", fileName));
    return m_DirPath + fileName;
}

bool SaveComponent::WriteBinary(const std::string& fileName, const GraphMaker& makeGraph,
                                std::error_code* failure) const
{
    const auto write = [&] {
        const std::string graph = GZipUtil::Serialize(makeGraph());
        if (graph.size() > GZipUtil::LargestContent)
            throw DataError(fileName + ": too large to be loaded again");
        const std::string payload = GZipUtil::Compress(graph);
        Log::Debug("存档长度:{0}", payload.size());
        const SaveHeader header{SaveFileSignature, SaveFileMainVersion, SaveFileSubVersion,
                                static_cast<int32_t>(payload.size())};
        // What a newer build stored would be lost, whichever save it is and whoever writes it.
        if (HoldsSaveOfNewerBuild(PathOf(fileName)))
            throw DataError(fileName + ": saved by a newer build, so it is not written over");
        Files::WriteAtomically(PathOf(fileName),
                               std::string(reinterpret_cast<const char*>(&header), sizeof header) + payload);
        return true;
    };
    return Succeeds(write, failure);
}

SaveComponent::FileState SaveComponent::ReadBinary(const std::string& fileName, const GraphReader& build,
                                                   const std::function<void(int)>& update) const
{
    try {
        // A folder that cannot be examined throws here, and is not mistaken for one without a save.
        if (!std::filesystem::exists(PathOf(fileName)))
            return FileState::Missing;
        const std::string file = Files::Read(PathOf(fileName));
        const SaveHeader header = HeaderOf(file, fileName);
        if (header.Signature != SaveFileSignature)
            Log::Error("存档签名不正确");
        if (header.MainVersion < SaveFileMainVersion)
            throw DataError("本地存档太老，需要重新构建");
        // What a newer build stored may not survive being read here and written back, so the file is left alone.
        if (IsNewerHeader(header, file.size() - sizeof header)) {
            Log::Warning("{}: saved by a newer build, of version {}.{}", fileName, header.MainVersion,
                         header.SubVersion);
            return FileState::Newer;
        }

        build(GraphOf(file, header, fileName));
        if (header.SubVersion < SaveFileSubVersion) {
            Log::Warning("本地存档需要更新");
            // Migrations count up from this number, so a damaged one must not be far below the first.
            update(std::max(header.SubVersion, 0));
        }
        return FileState::Loaded;
    } catch (const std::exception& error) {
        // Only what was read and found wanting is damage. Every size in a save is bounded, so running out of memory
        // says nothing of the save either.
        Log::Error(error);
        return Files::IsReadFailure(error) ? FileState::Unreadable : FileState::Unusable;
    }
}

bool SaveComponent::WriteEnciphered(const std::string& fileName, const GraphMaker& makeGraph) const
{
    return Succeeds([&] {
        const std::string sealed = Crypto::Encrypt(makeGraph().ToText(), CipherKey());
        Files::WriteAtomically(PathOf(fileName + ".json"), Crypto::ToBase64(sealed));
        return true;
    });
}

void SaveComponent::ReadEnciphered(const std::string& fileName, const GraphReader& build) const
{
    Guarded([&] {
        const std::string path = PathOf(fileName + ".json");
        if (std::filesystem::exists(path))
            build(Json::Parse(Crypto::Decrypt(Crypto::FromBase64(Files::Read(path)), CipherKey()), fileName));
    });
}

void SaveComponent::EnableAutoSave(Callback<> saveAction, float autoSaveInterval)
{
    if (!saveAction || autoSaveInterval < ShortestAutoSaveInterval)
        return;
    m_AutoSave = std::move(saveAction);
    m_AutoSaveInterval = autoSaveInterval;
    m_LastAutoSaveTime = Time::RealNow();
}

void SaveComponent::OnUpdate()
{
    if (!m_AutoSave || Time::RealNow() - m_LastAutoSaveTime <= m_AutoSaveInterval)
        return;
    m_LastAutoSaveTime = Time::RealNow();
    m_AutoSave();
}

} // namespace QuorvexFramework
