#pragma once

#include "engine/core/Journal.h"
#include "engine/data/Fields.h"
#include "engine/host/KeyValueStore.h"
#include "online/local/StandIn.h"

namespace Gloamrun {

// A stand-in's record, read afresh from its file "<T::FileName>" for each request.
template <class T>
class LocalState : public T {
public:
    LocalState() : m_Store(StandIns::Folder() / T::FileName)
    {
        if (m_Store.Has(Key))
            Guarded([this] { ReadJson<T>(*this, m_Store.Get(Key), T::FileName, ReadMode::Tolerant); });
    }

    // Whether its file was found damaged, and set aside.
    bool WasDamaged() const { return m_Store.WasDamaged(); }
    // Whether its file is there but cannot be read now; it then holds the defaults, and saves nothing.
    bool CannotBeRead() const { return m_Store.CannotBeRead(); }

    // A failure is logged and gives false.
    [[nodiscard]] bool Save()
    {
        m_Store.Set(Key, ToJson<T>(*this));
        return m_Store.Flush();
    }

private:
    static constexpr const char* Key = "State";

    KeyValueStore m_Store;
};

} // namespace Gloamrun
