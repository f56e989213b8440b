#pragma once

#include "engine/entities/ComponentType.h"
#include "engine/entities/RecordLog.h"

#include <vector>

namespace Engine {

// A queue that jobs and the main thread push to, and that the main thread empties. Items come out in the same order
// on any number of threads: loop by loop, then by index in the loop, then as they were pushed.
template <class T>
class ParallelQueue {
public:
    void Push(const T& item) { ::new (m_Items.Allocate(sizeof(T), Detail::DestroyerOf<T>())) T(item); }

    // Calls `visit(T&)` for each item, those pushed meanwhile too, and leaves the queue empty.
    template <class Function>
    void Drain(const Function& visit)
    {
        m_Items.Drain([&visit](void* item) { visit(*static_cast<T*>(item)); });
    }

    std::vector<T> TakeAll()
    {
        std::vector<T> items;
        items.reserve(m_Items.Count());
        Drain([&items](T& item) { items.push_back(std::move(item)); });
        return items;
    }

    void Clear() { m_Items.Clear(); }
    // Gives back the memory that an empty queue keeps for the next items.
    void ReleaseMemory() { m_Items.ReleaseMemory(); }
    int Count() const { return static_cast<int>(m_Items.Count()); }

private:
    RecordLog m_Items;
};

} // namespace Engine
