#pragma once

#include "engine/entities/Entity.h"
#include "engine/scene/Component.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Binds the entity that its placed object becomes to a sub-goal of the level.
class AddToGoal : public Component {
public:
    std::string SubGoalId;
    std::string GoalId;
    FIELDS(SubGoalId, GoalId)

    void Invoke(Entity entity) const;
};

} // namespace Gloamrun
