#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

namespace Gloamrun {

// Where the entries of each key lie once they are sorted by key. Its cost depends on the number of entries alone,
// not on how far apart their cells are.
class CellIndex {
public:
    struct Range {
        int Key = 0;
        int Begin = 0;
        int Count = 0; // 0 marks a free slot.
    };

    // A stable counting sort: replaces each key with the sorted position of its entry.
    void Build(std::span<int> keys);

    const Range& Find(int key) const { return m_Slots[SlotOf(key)]; }
    // The key's place in the table, which holds until the next `Build`.
    uint32_t FindSlot(int key) const { return SlotOf(key); }
    const Range& AtSlot(uint32_t slot) const { return m_Slots[slot]; }
    size_t SlotCount() const { return m_Slots.size(); }

private:
    // Runs of neighbouring keys, such as the cells of a row, hash to neighbouring slots, so that a search of the cells
    // round a point reads a few cache lines of the table instead of one for each cell.
    static constexpr uint32_t KeysPerRun = 4;

    uint32_t SlotOf(int key) const
    {
        constexpr uint32_t GoldenRatio = 0x9E3779B9u;
        const uint32_t bits = static_cast<uint32_t>(key);
        const uint32_t runStart = (bits / KeysPerRun * GoldenRatio >> m_Shift) & ~(KeysPerRun - 1);
        uint32_t slot = runStart | (bits & (KeysPerRun - 1));
        while (m_Slots[slot].Count != 0 && m_Slots[slot].Key != key)
            slot = (slot + 1) & (UINT32_MAX >> m_Shift);
        return slot;
    }

    // An open-addressed table that is never more than half full, with room for one run at least.
    std::vector<Range> m_Slots = std::vector<Range>(KeysPerRun);
    int m_Shift = 30;
    std::vector<uint32_t> m_UsedSlots;
};

// Many entries for each cell key, in the order in which they were added. One thread fills it with `Add` and `Build`,
// and then any job may read it. It keeps its memory from one filling to the next.
// The alignment keeps maps that are filled side by side off one another's cache lines.
template <class Entry>
class alignas(64) CellMap {
public:
    // The entry shows after the next `Build`.
    void Add(int key, const Entry& entry)
    {
        m_AddedKeys.push_back(key);
        m_Added.push_back(entry);
    }

    // Replaces the map's content with what has been added since the last `Build`.
    void Build()
    {
        m_Index.Build(m_AddedKeys);
        m_Entries.resize(m_Added.size());
        for (size_t index = 0; index < m_Added.size(); ++index)
            m_Entries[m_AddedKeys[index]] = m_Added[index];
        ForgetAdded();
    }

    // In place of `Add` and `Build`, for entries that lie numbered elsewhere: it copies each only once.
    // `keyOf(number)` may give no key (an empty `std::optional<int>`), which leaves that entry out.
    template <class KeyOf, class EntryOf>
    void BuildFrom(size_t count, const KeyOf& keyOf, const EntryOf& entryOf)
    {
        SortFrom(count, keyOf);
        PlaceFrom(0, count, entryOf);
    }

    // The two halves of `BuildFrom`. Once `SortFrom` has returned, any number of jobs may call `PlaceFrom` for ranges
    // of numbers that do not overlap; the map reads as built when all of them have returned.
    template <class KeyOf>
    void SortFrom(size_t count, const KeyOf& keyOf)
    {
        ForgetAdded();
        m_KeptNumbers.clear();
        for (size_t number = 0; number < count; ++number) {
            if constexpr (std::is_same_v<decltype(keyOf(number)), std::optional<int>>) {
                if (const std::optional<int> key = keyOf(number)) {
                    m_Places.push_back(*key);
                    m_KeptNumbers.push_back(number);
                }
            } else {
                m_Places.push_back(keyOf(number));
            }
        }
        m_IsEveryNumberKept = m_KeptNumbers.empty();
        m_Index.Build(m_Places);
        m_Entries.resize(m_Places.size());
    }

    template <class EntryOf>
    void PlaceFrom(size_t begin, size_t end, const EntryOf& entryOf)
    {
        if (m_IsEveryNumberKept) {
            for (size_t number = begin; number < std::min(end, m_Places.size()); ++number)
                m_Entries[m_Places[number]] = entryOf(number);
            return;
        }
        for (auto kept = std::ranges::lower_bound(m_KeptNumbers, begin); kept != m_KeptNumbers.end() && *kept < end;
             ++kept)
            m_Entries[m_Places[kept - m_KeptNumbers.begin()]] = entryOf(*kept);
    }

    void Clear()
    {
        ForgetAdded();
        Build();
    }

    std::span<const Entry> At(int key) const
    {
        const CellIndex::Range& range = m_Index.Find(key);
        return {m_Entries.data() + range.Begin, static_cast<size_t>(range.Count)};
    }

    std::span<const Entry> Entries() const { return m_Entries; }

    const CellIndex& Index() const { return m_Index; }
    // Where each number's entry lies, when every number has a key.
    const std::vector<int>& Places() const { return m_Places; }

private:
    void ForgetAdded()
    {
        m_AddedKeys.clear();
        m_Added.clear();
        m_Places.clear();
    }

    CellIndex m_Index;
    std::vector<Entry> m_Entries;
    // Where `PlaceFrom` puts each entry that has a key, and which numbers those are when some have none.
    std::vector<int> m_Places;
    std::vector<size_t> m_KeptNumbers;
    bool m_IsEveryNumberKept = true;
    std::vector<int> m_AddedKeys;
    std::vector<Entry> m_Added;
};

// Entries for the first numbers of a map that has sorted all its numbers by key. It shares that map's sort instead
// of sorting the same keys again: in each cell, the first numbers come before the others, so that a cell here lists
// what the other map's cell does, less the entries of the later numbers at its end.
template <class Entry>
class LeadingCellMap {
public:
    // Once `full` has sorted numbers whose keys `keyOf` gives, all of which it kept; the first `count` go here.
    template <class Other, class KeyOf>
    void SortAfter(const CellMap<Other>& full, size_t count, const KeyOf& keyOf)
    {
        for (const uint32_t slot : m_TrimmedSlots) {
            m_LaterCounts[slot] = 0;
            m_IsTrimmed[slot / 64] = 0;
        }
        m_TrimmedSlots.clear();
        m_Index = &full.Index();
        m_Places = &full.Places();
        m_Count = std::min(count, m_Places->size());
        m_LaterCounts.resize(m_Index->SlotCount());
        m_IsTrimmed.resize((m_Index->SlotCount() + 63) / 64);
        for (size_t number = m_Count; number < m_Places->size(); ++number) {
            const uint32_t slot = m_Index->FindSlot(keyOf(number));
            if (m_LaterCounts[slot]++ == 0) {
                m_TrimmedSlots.push_back(slot);
                m_IsTrimmed[slot / 64] |= uint64_t{1} << slot % 64;
            }
        }
        m_Entries.resize(m_Places->size());
    }

    // Any number of jobs may place ranges of numbers that do not overlap.
    template <class EntryOf>
    void PlaceFrom(size_t begin, size_t end, const EntryOf& entryOf)
    {
        for (size_t number = begin; number < std::min(end, m_Count); ++number)
            m_Entries[(*m_Places)[number]] = entryOf(number);
    }

    std::span<const Entry> At(int key) const
    {
        if (!m_Index)
            return {};
        const uint32_t slot = m_Index->FindSlot(key);
        const CellIndex::Range& range = m_Index->AtSlot(slot);
        if (range.Count == 0 || slot >= m_LaterCounts.size())
            return {};
        const bool isTrimmed = m_IsTrimmed[slot / 64] >> slot % 64 & 1;
        return {m_Entries.data() + range.Begin,
                static_cast<size_t>(range.Count - (isTrimmed ? m_LaterCounts[slot] : 0))};
    }

private:
    const CellIndex* m_Index = nullptr;
    const std::vector<int>* m_Places = nullptr;
    size_t m_Count = 0;
    std::vector<Entry> m_Entries;
    // By slot of the shared table: how many entries of later numbers end the cell.
    std::vector<int> m_LaterCounts;
    // A bit for each slot whose count above is not 0. It fits a processor's nearest cache, where the counts do not,
    // and few cells hold later numbers.
    std::vector<uint64_t> m_IsTrimmed;
    std::vector<uint32_t> m_TrimmedSlots;
};

} // namespace Gloamrun
