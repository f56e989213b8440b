#pragma once

#include "engine/core/Callback.h"

#include <memory>
#include <vector>

namespace Engine {

enum class ListenerId : uint32_t { None };

// An event with several listeners. Raising it runs a snapshot of them in order, so a listener may add or remove
// listeners, raise the event again or destroy it. Listeners whose owner is gone are skipped.
template <class... Args>
class Signal {
public:
    template <class OwnerLike, class Function>
    ListenerId Add(OwnerLike&& owner, Function function)
    {
        return Add(Callback<Args...>(owner, std::move(function)));
    }

    ListenerId Add(Callback<Args...> callback)
    {
        RemoveIf([](const Listener& listener) { return !*listener.Call; });
        const ListenerId id{++m_LastId};
        m_Listeners.push_back({id, std::make_shared<Callback<Args...>>(std::move(callback))});
        return id;
    }

    // Makes this the only listener.
    template <class OwnerLike, class Function>
    ListenerId Set(OwnerLike&& owner, Function function)
    {
        Clear();
        return Add(owner, std::move(function));
    }

    void Remove(ListenerId id)
    {
        RemoveIf([id](const Listener& listener) { return listener.Id == id; });
    }
    void RemoveOwnedBy(Owner owner)
    {
        RemoveIf([owner](const Listener& listener) { return listener.Call->GetOwner() == owner; });
    }
    void Clear() { m_Listeners.clear(); }

    bool HasListeners() const
    {
        for (const Listener& listener : m_Listeners) {
            if (*listener.Call)
                return true;
        }
        return false;
    }

    void operator()(Args... args) const
    {
        RunEach([&](const Callback<Args...>& callback) { callback(args...); });
    }

    // Hands each listener of the snapshot to `run`, for a caller that wants to wrap the calls.
    template <class Function>
    void RunEach(Function run) const
    {
        const std::vector<Listener> snapshot = m_Listeners;
        for (const Listener& listener : snapshot)
            run(*listener.Call);
    }

private:
    struct Listener {
        ListenerId Id;
        std::shared_ptr<Callback<Args...>> Call;
    };

    template <class Predicate>
    void RemoveIf(Predicate predicate)
    {
        std::erase_if(m_Listeners, predicate);
    }

    std::vector<Listener> m_Listeners;
    uint32_t m_LastId = 0;
};

} // namespace Engine
