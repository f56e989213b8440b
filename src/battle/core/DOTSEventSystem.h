#pragma once

#include "engine/entities/EntitySystem.h"
#include "game/Gloamrun.h"

#include <vector>

namespace Gloamrun {

class DOTSEventSystem;

// A queue of events as the event system sees it. It is registered for as long as it lives, which must be no longer
// than its world does.
class DOTSEventTrigger {
public:
    explicit DOTSEventTrigger(World& world);
    virtual ~DOTSEventTrigger();
    DOTSEventTrigger(const DOTSEventTrigger&) = delete;
    DOTSEventTrigger& operator=(const DOTSEventTrigger&) = delete;

    // Performs the queued events, and any that they queue in turn.
    virtual void Trigger() = 0;
    // Gives back the memory that an empty queue keeps for the next events.
    virtual void ReleaseMemory() = 0;

private:
    DOTSEventSystem& m_System;
};

// Runs every queue of events once a frame, on the main thread, in the order in which they were registered.
class DOTSEventSystem final : public EntitySystem {
public:
    void Register(DOTSEventTrigger& trigger) { m_Triggers.push_back(&trigger); }
    void Unregister(DOTSEventTrigger& trigger) { std::erase(m_Triggers, &trigger); }

private:
    void Update(World& world) override;
    void ReleaseMemory() override;

    std::vector<DOTSEventTrigger*> m_Triggers;
};

} // namespace Gloamrun
