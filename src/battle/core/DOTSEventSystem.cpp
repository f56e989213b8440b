#include "battle/core/DOTSEventSystem.h"

#include "engine/entities/World.h"

namespace Gloamrun {

DOTSEventTrigger::DOTSEventTrigger(World& world) : m_System(world.System<DOTSEventSystem>())
{
    m_System.Register(*this);
}

DOTSEventTrigger::~DOTSEventTrigger()
{
    m_System.Unregister(*this);
}

void DOTSEventSystem::Update(World&)
{
    // By index, because an event may be the first to ask for a system, which then registers its queues.
    for (size_t index = 0; index < m_Triggers.size(); ++index)
        m_Triggers[index]->Trigger();
}

void DOTSEventSystem::ReleaseMemory()
{
    for (DOTSEventTrigger* trigger : m_Triggers)
        trigger->ReleaseMemory();
}

} // namespace Gloamrun
