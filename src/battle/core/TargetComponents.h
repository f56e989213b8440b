#pragma once

#include "engine/data/Record.h"

namespace Gloamrun {

// The entity counts for a goal of the level.
struct GoalTarget {
    int GoalId = 0;
    int SubGoalId = 0;

    FIELDS(GoalId, SubGoalId)
};

// The level points the entity out as something to attack.
struct Target {};

// How attractive a target is: 1 for a door, 2 for a unit, 3 for a goal's target.
struct AttackWeight {
    float Weight = 0;
};

} // namespace Gloamrun
