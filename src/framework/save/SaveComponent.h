#pragma once

#include "engine/core/Callback.h"
#include "engine/data/Fields.h"
#include "framework/core/QuorvexFrameworkComponent.h"

namespace QuorvexFramework {

// Writes one record to one file and reads it back; docs/framework.md has the format. Nothing here throws: a failure is
// logged and gives false or null, and a failed save leaves the old file whole. A file's name is never a path.
class SaveComponent : public QuorvexFrameworkComponent {
public:
    static constexpr int32_t SaveFileSignature = 0x4D414C47; // "GLAM"
    // A file of a smaller main version is refused as too old, and one of a larger main version as a newer build's.
    // One with a smaller sub version is migrated; one with a larger sub version loads as it is, and the fields that
    // this build does not know are kept on its records (`KeptFields`) and written back under that sub version. Where
    // it held what no record here can keep, the file is also kept as it came, once, as "NAME.newer".
    static constexpr int32_t SaveFileMainVersion = 1;
    static constexpr int32_t SaveFileSubVersion = 6;

    // Ends in a slash.
    const std::string& DirPath() const { return m_DirPath; }

    // What a load found in a file.
    enum class FileState {
        Missing,
        Loaded,
        // Damaged, too old, or holding no such record; the error is logged.
        Unusable,
        // There, but the system could not read it now (Files::IsReadFailure). Nothing is known of it, so it is to be
        // left as it is; the error is logged.
        Unreadable,
        // Written by a build of a newer main version. It is neither read nor changed.
        Newer,
    };

    // Whether the bytes of a whole file are a save of a newer main version, which no save of this one may replace.
    static bool IsOfNewerBuild(std::string_view file);
    // The reason of a save that was refused because the file that it would replace cannot be read now.
    static std::error_code CannotReadWhatItReplaces();

    // `failure`, if given, gets the reason of a failed save. A save whose header cannot be read now is not written
    // over: it may be a newer build's.
    template <class T>
    bool BinarySave(const std::string& fileName, const T& saveObject, std::error_code* failure = nullptr) const
    {
        const KeptFields* kept = KeptOf(const_cast<T&>(saveObject));
        const int subVersion = std::max(SaveFileSubVersion, kept ? kept->NewerVersion : 0);
        return WriteBinary(
            fileName, [&] { return ToJson(saveObject); }, subVersion, failure);
    }

    // A missing file gives null without an error. `saveUpdateLogic` gets an older record with its sub version.
    template <class T>
    std::shared_ptr<T> BinaryLoad(const std::string& fileName,
                                  const std::function<void(T&, int)>& saveUpdateLogic = nullptr,
                                  FileState* state = nullptr) const
    {
        std::shared_ptr<T> record;
        const auto build = [&](const Json& graph, int subVersion) {
            int droppedCount = 0;
            record = Build<T>(graph, fileName, &droppedCount);
            if (KeptFields* kept = record ? KeptOf(*record) : nullptr; kept && subVersion > SaveFileSubVersion)
                kept->NewerVersion = subVersion;
            return droppedCount > 0;
        };
        const auto update = [&](int subVersion) { saveUpdateLogic ? saveUpdateLogic(*record, subVersion) : void(); };
        const FileState found = ReadBinary(fileName, build, update);
        if (state)
            *state = found;
        return found == FileState::Loaded ? record : nullptr;
    }

    // The record as JSON in "<fileName>.json", enciphered with the build configuration's save key.
    template <class T>
    bool JsonSave(const std::string& fileName, const T& saveObject) const
    {
        return WriteEnciphered(fileName, [&] { return ToJson(saveObject); });
    }

    template <class T>
    std::shared_ptr<T> JsonLoad(const std::string& fileName) const
    {
        std::shared_ptr<T> record;
        ReadEnciphered(fileName, [&](const Json& graph) { record = Build<T>(graph, fileName); });
        return record;
    }

    // Runs the action every so many seconds of real time. An interval below 10 s is ignored.
    void EnableAutoSave(Callback<> saveAction, float autoSaveInterval);

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    using GraphMaker = std::function<Json()>;
    using GraphReader = std::function<void(const Json&)>;
    // Gets the graph and the file's sub version, and tells whether the record dropped anything that it could not keep.
    using VersionedGraphReader = std::function<bool(const Json&, int)>;

    // Where the record at the top of a file keeps what this build does not know, if it does.
    template <class T>
    static KeptFields* KeptOf([[maybe_unused]] T& record)
    {
        if constexpr (HasFields<T>) {
            FieldList fields;
            record.ListFields(fields);
            return fields.Kept();
        }
        return nullptr;
    }

    template <class T>
    static std::shared_ptr<T> Build(const Json& graph, const std::string& fileName, int* droppedCount = nullptr)
    {
        if (!graph.IsObject())
            throw DataError(fileName + ": holds no record");
        Reader reader(fileName, ReadMode::Tolerant);
        std::shared_ptr<T> record;
        Codec<std::shared_ptr<T>>::Read(record, graph, reader);
        reader.ThrowErrors();
        if (droppedCount)
            *droppedCount = reader.DroppedCount();
        return record;
    }

    std::string PathOf(const std::string& fileName) const;
    bool WriteBinary(const std::string& fileName, const GraphMaker& makeGraph, int subVersion,
                     std::error_code* failure) const;
    FileState ReadBinary(const std::string& fileName, const VersionedGraphReader& build,
                         const std::function<void(int)>& update) const;
    bool WriteEnciphered(const std::string& fileName, const GraphMaker& makeGraph) const;
    void ReadEnciphered(const std::string& fileName, const GraphReader& build) const;

    std::string m_DirPath;
    Callback<> m_AutoSave;
    float m_AutoSaveInterval = 0;
    double m_LastAutoSaveTime = 0;
};

} // namespace QuorvexFramework
