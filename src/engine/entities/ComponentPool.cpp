/*
 * Manages the pages and presence bits behind one component type. `Put` calls `MakeRoom` before it
 * first writes to a page, and `Erase` undoes the bits that `Put` set.
 */
#include "engine/entities/ComponentPool.h"

#include <new>

namespace Engine {
namespace {

// Pages start on a cache line, so that a value of 64 bytes, such as a matrix, lies in one line and not across two.
constexpr std::align_val_t PageAlignment{64};

uint64_t BitOf(uint32_t index)
{
    return uint64_t{1} << (index % ComponentPool::SlotsPerWord);
}

std::byte* NewPage(size_t size)
{
    return static_cast<std::byte*>(::operator new(size, PageAlignment));
}

void DeletePage(std::byte* page)
{
    ::operator delete(page, PageAlignment);
}

} // namespace

ComponentPool::~ComponentPool()
{
    // The count ends the loop: each `Erase` lowers it, so the last value is found before the slots
    // run out.
    for (uint32_t slot = 0; m_Count > 0 && m_Info->Destroy; ++slot) {
        if (Has(slot))
            Erase(slot);
    }
    for (std::byte* page : m_Pages)
        DeletePage(page);
}

void ComponentPool::Erase(uint32_t slot)
{
    if (m_Info->Destroy)
        m_Info->Destroy(Address(slot));
    const uint32_t word = slot / SlotsPerWord;
    m_Words[word] &= ~BitOf(slot);
    // The summary bit stands for 64 slots, so it goes only with the last of them. Slot 70 is bit 6
    // of word 1, which is bit 1 of summary 0.
    if (m_Words[word] == 0)
        m_Summaries[word / SlotsPerWord] &= ~BitOf(word);
    --m_Count;
}

void ComponentPool::Release()
{
    if (m_Count > 0)
        return;
    for (std::byte* page : m_Pages)
        DeletePage(page);
    m_Pages = {};
    m_Words = {};
    m_Summaries = {};
    // With no capacity, `Has` is false for every slot and the next `Put` makes room again.
    m_Capacity = 0;
}

void ComponentPool::MakeRoom(uint32_t slot)
{
    const uint32_t page = slot / SlotsPerPage;
    if (slot >= m_Capacity) {
        // Slot 2500 lies in page 2, so the capacity becomes 3072, with 48 words and 1 summary.
        // Pages skipped on the way stay null until a slot in them is used.
        m_Capacity = (page + 1) * SlotsPerPage;
        m_Pages.resize(page + 1);
        m_Words.resize(m_Capacity / SlotsPerWord);
        m_Summaries.resize((m_Words.size() + SlotsPerWord - 1) / SlotsPerWord);
    }
    if (!m_Pages[page])
        m_Pages[page] = NewPage(SlotsPerPage * m_Info->Size);
}

} // namespace Engine
