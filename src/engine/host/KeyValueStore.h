#pragma once

#include "engine/data/Json.h"

#include <filesystem>

namespace Engine {

// Small values that survive a restart, kept in one JSON file. Changes stay in memory until they are flushed.
class KeyValueStore {
public:
    // The store in the data folder, which is flushed when the frame loop shuts down.
    static KeyValueStore& Shared();

    // A damaged file is set aside under a name of its own, which is logged, and the store starts empty. So does one
    // that cannot be read now (Files::IsReadFailure), but that one stays where it is and is never written over.
    explicit KeyValueStore(std::filesystem::path file);

    // Whether a file was found that could not be used.
    bool WasDamaged() const { return m_WasDamaged; }
    // Whether the file is there but could not be read now, so that it is never written over.
    bool CannotBeRead() const { return m_IsUnread; }

    bool Has(std::string_view key) const { return m_Values.Find(key) != nullptr; }
    // Null for a missing key.
    const Json& Get(std::string_view key) const { return m_Values[key]; }
    void Set(std::string_view key, Json value);
    void Remove(std::string_view key);
    void Clear();

    // A failure is logged and leaves the file as it was.
    bool Flush();

private:
    std::filesystem::path m_File;
    Json m_Values = Json::Object{};
    bool m_HasChanges = false;
    // What the file holds is unknown, so the changes would replace it.
    bool m_IsUnread = false;
    bool m_WasDamaged = false;
};

} // namespace Engine
