/*
 * Sorts by counting: it counts the entries of each slot, gives the slots ranges in order of first
 * appearance, and then hands out positions.
 */
#include "battle/core/CellMap.h"

#include <algorithm>
#include <bit>

namespace Gloamrun {

void CellIndex::Build(std::span<int> keys)
{
    for (const uint32_t slot : m_UsedSlots)
        m_Slots[slot] = {};
    m_UsedSlots.clear();

    const uint32_t slotsNeeded = std::bit_ceil(std::max(static_cast<uint32_t>(keys.size()) * 2, KeysPerRun));
    if (slotsNeeded > m_Slots.size()) {
        m_Slots.resize(slotsNeeded);
        // Eight slots give 29, and UINT32_MAX >> 29 is 7, the last slot.
        m_Shift = std::countl_zero(slotsNeeded) + 1;
    }

    for (int& key : keys) {
        const uint32_t slot = SlotOf(key);
        m_Slots[slot].Key = key;
        if (m_Slots[slot].Count++ == 0)
            m_UsedSlots.push_back(slot);
        key = static_cast<int>(slot);
    }

    // Each range is filled from its end, which leaves `Begin` at its beginning.
    int end = 0;
    for (const uint32_t slot : m_UsedSlots) {
        end += m_Slots[slot].Count;
        m_Slots[slot].Begin = end;
    }
    // Going backwards keeps equal keys in order: keys 7, 5, 7 become 0, 2, 1.
    for (auto slot = keys.rbegin(); slot != keys.rend(); ++slot)
        *slot = --m_Slots[*slot].Begin;
}

} // namespace Gloamrun
