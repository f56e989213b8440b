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
    // A file of another main version, or of a larger sub version, is refused; one with a smaller sub version is
    // migrated.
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
        // Written by a build of a newer main or sub version. It is neither read nor changed.
        Newer,
    };

    // Whether the bytes of a whole file are a save of a newer build, which no save of this one may replace.
    static bool IsOfNewerBuild(std::string_view file);

    // `failure`, if given, gets the reason of a failed save.
    template <class T>
    bool BinarySave(const std::string& fileName, const T& saveObject, std::error_code* failure = nullptr) const
    {
        return WriteBinary(
            fileName, [&] { return ToJson(saveObject); }, failure);
    }

    // A missing file gives null without an error. `saveUpdateLogic` gets an older record with its sub version.
    template <class T>
    std::shared_ptr<T> BinaryLoad(const std::string& fileName,
                                  const std::function<void(T&, int)>& saveUpdateLogic = nullptr,
                                  FileState* state = nullptr) const
    {
        std::shared_ptr<T> record;
        const auto build = [&](const Json& graph) { record = Build<T>(graph, fileName); };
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

    template <class T>
    static std::shared_ptr<T> Build(const Json& graph, const std::string& fileName)
    {
        if (!graph.IsObject())
            throw DataError(fileName + ": holds no record");
        return FromJson<std::shared_ptr<T>>(graph, fileName, ReadMode::Tolerant);
    }

    std::string PathOf(const std::string& fileName) const;
    bool WriteBinary(const std::string& fileName, const GraphMaker& makeGraph, std::error_code* failure) const;
    FileState ReadBinary(const std::string& fileName, const GraphReader& build,
                         const std::function<void(int)>& update) const;
    bool WriteEnciphered(const std::string& fileName, const GraphMaker& makeGraph) const;
    void ReadEnciphered(const std::string& fileName, const GraphReader& build) const;

    std::string m_DirPath;
    Callback<> m_AutoSave;
    float m_AutoSaveInterval = 0;
    double m_LastAutoSaveTime = 0;
};

} // namespace QuorvexFramework
