#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "framework/core/QuorvexFrameworkComponent.h"
#include "game/Gloamrun.h"

#include <typeindex>
#include <unordered_map>

namespace Gloamrun {

// Loads the read-only databases and hands them out by type. A database in the current language's set hides the common
// one. What `Get` gives stays valid for the whole run, through changes of language too.
class ConfigComponent : public QuorvexFrameworkComponent {
public:
    void Launcher() override;

    // Both complete on a later frame. A set with bad data is logged, stores nothing and does not call back.
    void LoadLocConfig(Callback<> onLoadComplete = {});
    void LoadCommonConfig(Callback<> onLoadComplete = {});

    // The common set has been stored.
    bool IsLoaded() const { return m_IsLoaded; }

    // Null when no database of exactly that type is loaded.
    template <class T>
    const T* Get() const
    {
        return static_cast<const T*>(Find(typeid(T)));
    }

    // Hears of every database of the type that is stored from now on.
    template <class T>
    void AddConfigLoadCallback(Callback<const T&> callback)
    {
        m_LoadSuccessCallback[typeid(T)].Add(
            callback.GetOwner(), [callback](const Record& database) { callback(static_cast<const T&>(database)); });
    }

private:
    using Table = std::unordered_map<std::type_index, const Record*>;

    const Record* Find(std::type_index type) const;
    void LoadSet(const std::string& set, Table& table);
    void Store(std::shared_ptr<Record> database, Table& table);
    Routine ReloadLanguageSet();

    std::vector<std::shared_ptr<Record>> m_AllDatabases;
    Table m_CommonConfigs;
    Table m_LocConfigs;
    std::unordered_map<std::type_index, Signal<const Record&>> m_LoadSuccessCallback;
    bool m_IsLoaded = false;
};

} // namespace Gloamrun
