#pragma once

#include "engine/entities/ComponentType.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

// Asks the memory for the bytes at `address`, which will be read soon. Harmless for any address.
inline void Prefetch(const void* address, size_t size = 1)
{
    const auto* first = static_cast<const std::byte*>(address);
    __builtin_prefetch(first);
    // A value may lie across two cache lines.
    if (size > 1)
        __builtin_prefetch(first + size - 1);
}

// The values of one component type, by entity slot, and a bit for each slot that has one. Values lie in pages that
// never move, so a reference to a component holds for as long as the component does.
class ComponentPool {
public:
    static constexpr uint32_t SlotsPerWord = 64;
    static constexpr uint32_t SlotsPerPage = 1024;

    ComponentPool() = default;
    ~ComponentPool();
    ComponentPool(const ComponentPool&) = delete;
    ComponentPool& operator=(const ComponentPool&) = delete;

    void SetType(ComponentType type) { m_Info = type.Info; }
    ComponentType Type() const { return {m_Info}; }
    uint32_t Count() const { return m_Count; }

    bool Has(uint32_t slot) const
    {
        return slot < m_Capacity && (m_Words[slot / SlotsPerWord] >> (slot % SlotsPerWord) & 1);
    }

    template <class T>
    T* At(uint32_t slot) const
    {
        return reinterpret_cast<T*>(m_Pages[slot / SlotsPerPage]) + slot % SlotsPerPage;
    }
    // Cheaper than asking whether the slot has a value: a slot without one may be fetched for nothing.
    void Prefetch(uint32_t slot, size_t size) const
    {
        const std::byte* page = slot < m_Capacity ? m_Pages[slot / SlotsPerPage] : nullptr;
        if (page)
            Engine::Prefetch(page + slot % SlotsPerPage * size, size);
    }
    void* Address(uint32_t slot) const { return m_Pages[slot / SlotsPerPage] + slot % SlotsPerPage * m_Info->Size; }

    // Gives the slot a copy of `source`, or the default value when it is null, in place of any that it has.
    void* Put(uint32_t slot, const void* source)
    {
        if (!Has(slot)) {
            if (slot >= m_Capacity || !m_Pages[slot / SlotsPerPage])
                MakeRoom(slot);
            const uint32_t word = slot / SlotsPerWord;
            m_Words[word] |= uint64_t{1} << slot % SlotsPerWord;
            m_Summaries[word / SlotsPerWord] |= uint64_t{1} << word % SlotsPerWord;
            ++m_Count;
        } else if (source == Address(slot)) {
            return Address(slot);
        } else if (m_Info->Destroy) {
            m_Info->Destroy(Address(slot));
        }
        void* place = Address(slot);
        m_Info->Construct(place, source);
        return place;
    }
    // The slot must have a value.
    void Erase(uint32_t slot);
    // Gives back the pages and the presence bits of a pool that holds no value; one that holds values keeps them.
    // The pool stays open for its type.
    void Release();

    // The presence bits of 64 slots.
    uint64_t Word(size_t index) const { return index < m_Words.size() ? m_Words[index] : 0; }
    // One bit for each of 64 words, set where the word is not zero. It lets a query leap over a rare type's gaps.
    uint64_t Summary(size_t index) const { return index < m_Summaries.size() ? m_Summaries[index] : 0; }
    size_t SummaryCount() const { return m_Summaries.size(); }

private:
    void MakeRoom(uint32_t slot);

    uint32_t m_Capacity = 0;
    uint32_t m_Count = 0;
    std::vector<uint64_t> m_Words;
    std::vector<std::byte*> m_Pages;
    std::vector<uint64_t> m_Summaries;
    ComponentInfo* m_Info = nullptr;
};

} // namespace Engine
