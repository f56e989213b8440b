#pragma once

#include "engine/data/Json.h"

#include <filesystem>
#include <functional>

namespace Engine {

// Small values that survive a restart, kept in one JSON file. Changes stay in memory until they are flushed.
class KeyValueStore {
public:
    // The store in the data folder, which is flushed when the frame loop shuts down.
    static KeyValueStore& Shared();

    // What becomes of a damaged file.
    enum class OnDamage {
        // It is set aside at once.
        SetAside,
        // It stays where it is, and the first flush sets a copy of it aside before it writes the new one, so that the
        // one or the other is there whenever the process dies.
        KeepUntilFlushed,
    };
    // Throws a DataError for values that are not what the store holds.
    using ShapeCheck = std::function<void(const Json&)>;

    // A damaged file, also one whose values fail the check, is set aside under a name of its own, which is logged, and
    // the store starts empty. So does one that cannot be read now (Files::IsReadFailure), or something other than a
    // file in its place, but those stay where they are and are never written over.
    explicit KeyValueStore(std::filesystem::path file, OnDamage onDamage = OnDamage::SetAside, ShapeCheck check = {});

    // Whether a file was found that could not be used.
    bool WasDamaged() const { return m_WasDamaged; }
    // Whether the file is there but could not be read now, so that it is never written over.
    bool CannotBeRead() const { return m_IsUnread && !m_IsNoFile; }
    // Whether there was no file at all.
    bool WasMissing() const { return m_WasMissing; }
    // Whether a folder, or anything else that is no regular file, stands in the file's place.
    bool IsNoFile() const { return m_IsNoFile; }

    bool Has(std::string_view key) const { return m_Values.Find(key) != nullptr; }
    // Null for a missing key.
    const Json& Get(std::string_view key) const { return m_Values[key]; }
    void Set(std::string_view key, Json value);
    void Remove(std::string_view key);
    void Clear();

    // A failure is logged and leaves the file as it was.
    bool Flush();

private:
    // Logs the damage and sets the file aside, or a copy of it. Gives the path it is kept as; a failure is logged and
    // gives nothing.
    std::filesystem::path SetAsideDamage(bool keepsCopy);

    std::filesystem::path m_File;
    Json m_Values = Json::Object{};
    bool m_HasChanges = false;
    // What the file holds is unknown, so the changes would replace it.
    bool m_IsUnread = false;
    bool m_WasDamaged = false;
    bool m_IsNoFile = false;
    bool m_WasMissing = false;
    // Why a damaged file that is still in its place was found so; empty once it has been set aside.
    std::string m_DamageToSetAside;
};

} // namespace Engine
