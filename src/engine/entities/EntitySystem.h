#pragma once

#include "engine/entities/EntityFilter.h"
#include "engine/entities/JobRandom.h"

#include <string>
#include <vector>

namespace Engine {

class World;

// One step of a world's frame. The world makes each system once, from `(World&)` if it has such a constructor.
class EntitySystem {
public:
    EntitySystem() = default;
    virtual ~EntitySystem() = default;
    EntitySystem(const EntitySystem&) = delete;
    EntitySystem& operator=(const EntitySystem&) = delete;

    // Updates the system if it is enabled and has work. What it throws is logged, and the frame goes on.
    void Run(World& world);

    const std::string& Name() const { return m_Name; }
    // The time spent in updates while the world was profiling.
    double ProfiledMilliseconds() const { return m_ProfiledMilliseconds; }

    bool Enabled = true;

protected:
    virtual void Update(World& world) = 0;
    // Gives back what the system keeps from frame to frame for reuse: its world has just been emptied, and the next
    // battle may be smaller.
    virtual void ReleaseMemory() {}

    // For the constructor: `UpdateWhen<A, B>().None<C>()`. A system that has such filters updates only in frames in
    // which one of them matches; one without updates always.
    template <class... Components>
    EntityFilter& UpdateWhen()
    {
        return m_Filters.emplace_back().All<Components...>();
    }

    // A generator for one index of a loop, from the system's own, which steps once before every update.
    JobRandom RandomFor(int index) const { return m_Random.ForIndex(index); }
    // A copy of the system's generator, for a job that draws from it as it goes from one entity to the next.
    JobRandom RandomForJob() const { return m_Random; }
    // The system's own generator, for the main thread.
    JobRandom& OwnRandom() { return m_Random; }

private:
    friend World;

    bool HasWork(const World& world) const;

    std::string m_Name;
    std::vector<EntityFilter> m_Filters;
    JobRandom m_Random;
    double m_ProfiledMilliseconds = 0;
};

// Runs its members in the order in which they were added.
class SystemGroup final : public EntitySystem {
public:
    void Add(EntitySystem& member) { m_Members.push_back(&member); }
    const std::vector<EntitySystem*>& Members() const { return m_Members; }

    // The first member then runs as one job while the others run in turn beside it, as `Jobs::Alongside` describes:
    // for a member that shares no data with the rest and whose loops are too short to be worth the threads.
    bool FirstAlongsideRest = false;

private:
    void Update(World& world) override;

    std::vector<EntitySystem*> m_Members;
};

} // namespace Engine
