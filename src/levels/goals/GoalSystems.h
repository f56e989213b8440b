#pragma once

#include "battle/core/DOTSEvent.h"
#include "battle/core/Value.h"

namespace Gloamrun {

// Counts the units in the goal areas, and removes those that escape through one.
class GoalAreaSystem final : public EntitySystem {
public:
    GoalAreaSystem();

private:
    void Update(World& world) override;
};

// Has a goal checked as soon as one of its targets is killed or collected, and not only at the next full second.
class EntityGoalSystem final : public EntitySystem {
public:
    explicit EntityGoalSystem(World& world);

private:
    struct CompleteGoalEvent {
        int GoalId = 0;
        void Action() const;
    };

    template <class Marker>
    void ReportTargets(World& world, bool (*isDone)(const Value& health));
    void Update(World& world) override;

    DOTSEvent<CompleteGoalEvent> m_Events;
};

} // namespace Gloamrun
