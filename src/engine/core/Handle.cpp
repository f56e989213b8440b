#include "engine/core/Handle.h"

#include "engine/core/Census.h"

#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

struct SlotTable {
    // Slot 0 is not handed out: it stands for "nothing" and for "endless".
    std::vector<uint32_t> Generations{0};
    std::vector<uint32_t> FreeSlots;
};

// Never destroyed, so that statics can be tracked too.
SlotTable& Slots()
{
    static SlotTable& slots = *new SlotTable;
    return slots;
}

} // namespace

Tracked::Tracked()
{
    SlotTable& slots = Slots();
    if (slots.FreeSlots.empty()) {
        slots.FreeSlots.push_back(static_cast<uint32_t>(slots.Generations.size()));
        slots.Generations.push_back(0);
        Lifetime::s_Generations = slots.Generations.data();
    }
    const uint32_t slot = slots.FreeSlots.back();
    slots.FreeSlots.pop_back();
    m_Lifetime = {slot, slots.Generations[slot]};
}

Tracked::~Tracked()
{
    RenewLifetime();
    Slots().FreeSlots.push_back(m_Lifetime.m_Slot);
}

void Tracked::RenewLifetime()
{
    m_Lifetime.m_Generation = ++Slots().Generations[m_Lifetime.m_Slot];
}

size_t Census::TrackedObjects()
{
    return Slots().Generations.size() - 1 - Slots().FreeSlots.size();
}

void ThrowNullHandle()
{
    throw std::logic_error("A handle was followed whose object is gone or was never set");
}

} // namespace Engine
