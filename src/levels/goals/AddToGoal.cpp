/*
 * Passes an entity on to the level's goal component, filed under its own SubGoalId.
 */
#include "levels/goals/AddToGoal.h"

#include "engine/scene/Binding.h"
#include "game/Game.h"
#include "levels/goals/GoalComponent.h"

namespace Gloamrun {

REGISTER_TYPES(AddToGoal);

void AddToGoal::Invoke(Entity entity) const
{
    Game::Goal->AddToGoal(SubGoalId, entity);
}

} // namespace Gloamrun
