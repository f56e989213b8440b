#pragma once

#include "battle/core/DOTSEventSystem.h"
#include "engine/entities/ParallelQueue.h"

namespace Gloamrun {

// The way from a job to what lies outside the entity world. A system keeps one as a member, its jobs push events,
// and late in the same frame the main thread calls each event's `Action()`, which may do anything.
template <class Event>
class DOTSEvent final : public DOTSEventTrigger {
public:
    using DOTSEventTrigger::DOTSEventTrigger;

    void Push(const Event& event) { m_Queue.Push(event); }
    int Count() const { return m_Queue.Count(); }

    void Trigger() override
    {
        m_Queue.Drain([](Event& event) { event.Action(); });
    }
    void ReleaseMemory() override { m_Queue.ReleaseMemory(); }

private:
    ParallelQueue<Event> m_Queue;
};

} // namespace Gloamrun
