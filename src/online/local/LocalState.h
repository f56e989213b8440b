#pragma once

#include "engine/core/Journal.h"
#include "engine/data/Fields.h"
#include "engine/host/KeyValueStore.h"
#include "online/local/StandIn.h"

namespace Gloamrun {

// A stand-in's record, read afresh from its file "<T::FileName>" for each request. A record that is some player's only
// link to their progress says so with `static constexpr bool IsPrecious = true` and `bool IsWhole() const`: its file
// must then hold it whole, or it is damaged, and a damaged one stays in its place until a new one is saved.
template <class T>
class LocalState : public T {
public:
    LocalState() : m_Store(StandIns::Folder() / T::FileName, OnDamage(), Check())
    {
        if (m_Store.Has(Key))
            Guarded([this] { ReadJson<T>(*this, m_Store.Get(Key), T::FileName, ReadMode::Tolerant); });
    }

    bool WasMissing() const { return m_Store.WasMissing(); }
    // Whether its file was found damaged.
    bool WasDamaged() const { return m_Store.WasDamaged(); }
    // Whether its file is there but cannot be read now; it then holds the defaults, and saves nothing.
    bool CannotBeRead() const { return m_Store.CannotBeRead(); }
    // Whether a folder or the like stands in its file's place; the same holds.
    bool IsNoFile() const { return m_Store.IsNoFile(); }

    // A failure is logged and gives false.
    [[nodiscard]] bool Save()
    {
        m_Store.Set(Key, ToJson<T>(*this));
        return m_Store.Flush();
    }

private:
    static constexpr const char* Key = "State";
    static constexpr bool IsPrecious = requires { requires T::IsPrecious; };

    static KeyValueStore::OnDamage OnDamage()
    {
        return IsPrecious ? KeyValueStore::OnDamage::KeepUntilFlushed : KeyValueStore::OnDamage::SetAside;
    }

    // Every field and its type, and nothing else.
    static KeyValueStore::ShapeCheck Check()
    {
        if constexpr (!IsPrecious) {
            return {};
        } else {
            return [](const Json& values) {
                const Json& state = values[Key];
                if (!state.IsObject())
                    throw DataError(std::string(T::FileName) + ": expected an object under \"" + Key + "\"");
                T record;
                ReadJson<T>(record, state, T::FileName, ReadMode::Content);
                if (!record.IsWhole())
                    throw DataError(std::string(T::FileName) + ": its record is not whole");
            };
        }
    }

    KeyValueStore m_Store;
};

} // namespace Gloamrun
