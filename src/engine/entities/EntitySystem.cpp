/*
 * Runs a system's update if it is enabled and has no filters or one that matches, and logs a
 * standard exception instead of passing it on. A group is a system too: its Update calls Run on
 * each member, so every member makes these checks for itself.
 */
#include "engine/entities/EntitySystem.h"

#include "engine/core/Journal.h"
#include "engine/entities/Jobs.h"
#include "engine/entities/World.h"

#include <algorithm>
#include <chrono>

namespace Engine {

void EntitySystem::Run(World& world)
{
    using Clock = std::chrono::steady_clock;
    if (!Enabled || !HasWork(world))
        return;

    const bool profiling = world.Profiling;
    const Clock::time_point start = profiling ? Clock::now() : Clock::time_point();
    // Steps only when an update follows, so that loops draw new numbers in each update.
    m_Random.Next();
    try {
        Update(world);
    } catch (const std::exception& error) {
        Journal::Error("{}: {}", m_Name, error.what());
    }
    if (profiling)
        m_ProfiledMilliseconds += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool EntitySystem::HasWork(const World& world) const
{
    const auto matches = [&world](const EntityFilter& filter) { return !QueryCore(world, filter).IsEmpty(); };
    return m_Filters.empty() || std::any_of(m_Filters.begin(), m_Filters.end(), matches);
}

void SystemGroup::Update(World& world)
{
    const auto runFrom = [&](size_t first) {
        for (size_t index = first; index < m_Members.size(); ++index)
            m_Members[index]->Run(world);
    };
    // A lone member has no rest to run beside.
    if (FirstAlongsideRest && m_Members.size() > 1)
        Jobs::Alongside([&] { m_Members.front()->Run(world); }, [&] { runFrom(1); });
    else
        runFrom(0);
}

} // namespace Engine
