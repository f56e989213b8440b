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
// A newer sub version is no bar: it loads, and keeps what it added (`KeptFields`).
bool IsNewerHeader(const SaveHeader& header, size_t payloadRoom)
{
    const bool isWhole = header.PayloadLength >= 0 && static_cast<size_t>(header.PayloadLength) <= payloadRoom;
    return header.Signature == SaveComponent::SaveFileSignature && isWhole &&
           header.MainVersion > SaveComponent::SaveFileMainVersion;
}

class SaveFailures : public std::error_category {
public:
    const char* name() const noexcept override { return "save"; }
    std::string message(int) const override { return "the file cannot be read now, so it is not written over"; }
};

// Throws when the file there cannot be read now: what it holds is unknown, and it may be a newer build's save.
bool HoldsSaveOfNewerBuild(const std::string& path)
{
    if (!std::filesystem::exists(path))
        return false;
    try {
        return SaveComponent::IsOfNewerBuild(Files::Read(path));
    } catch (const std::exception& error) {
        if (const auto* failure = dynamic_cast<const std::filesystem::filesystem_error*>(&error);
            failure && Files::IsReadFailure(error))
            throw std::filesystem::filesystem_error(failure->code().message(), path,
                                                    SaveComponent::CannotReadWhatItReplaces());
        if (Files::IsReadFailure(error))
            throw std::filesystem::filesystem_error(error.what(), path, SaveComponent::CannotReadWhatItReplaces());
        // No regular file, or one far too large for a save: nothing of a save is lost under a new one.
        return false;
    }
}

// Beside the save, as "NAME.newer" or the next free "NAME.newerN", unless one of them already holds it: this build's
// next save of it will lack what it dropped. A copy that cannot be made is logged, and the load goes on.
void KeepNewerCopy(const std::string& path, std::string_view file)
{
    try {
        for (int number = 1;; ++number) {
            const std::string copy = path + ".newer" + (number == 1 ? "" : std::to_string(number));
            if (!std::filesystem::exists(copy)) {
                Files::WriteAtomically(copy, file);
                Log::Warning("{}: saved by a newer build, with what this one cannot keep; kept as it came as {}", path,
                             copy);
                return;
            }
            if (Files::Read(copy) == file)
                return;
        }
    } catch (const std::exception& error) {
        Log::Error(error);
    }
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

std::error_code SaveComponent::CannotReadWhatItReplaces()
{
    static const SaveFailures category;
    return {1, category};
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

bool SaveComponent::WriteBinary(const std::string& fileName, const GraphMaker& makeGraph, int subVersion,
                                std::error_code* failure) const
{
    const auto write = [&] {
        const std::string graph = GZipUtil::Serialize(makeGraph());
        if (graph.size() > GZipUtil::LargestContent)
            throw DataError(fileName + ": too large to be loaded again");
        const std::string payload = GZipUtil::Compress(graph);
        Log::Debug("存档长度:{0}", payload.size());
        const SaveHeader header{SaveFileSignature, SaveFileMainVersion, subVersion,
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

SaveComponent::FileState SaveComponent::ReadBinary(const std::string& fileName, const VersionedGraphReader& build,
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
        // No build numbered a sub version below the first, so such a number is damage, not a very old save.
        if (header.SubVersion < 0)
            throw DataError(fmt::format("{}: has the sub version {}", fileName, header.SubVersion));

        const bool hasDropped = build(GraphOf(file, header, fileName), header.SubVersion);
        if (hasDropped && header.SubVersion > SaveFileSubVersion)
            KeepNewerCopy(PathOf(fileName), file);
        if (header.SubVersion < SaveFileSubVersion) {
            Log::Warning("本地存档需要更新");
            update(header.SubVersion);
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
