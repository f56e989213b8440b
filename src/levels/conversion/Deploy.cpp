/*
 * Registers the area and terrain kinds, and passes an entity to every `AddToGoal` on its object,
 * so one object can count for several goals.
 */
#include "levels/conversion/Deploy.h"

#include "engine/scene/Binding.h"
#include "levels/goals/AddToGoal.h"

namespace Gloamrun {

REGISTER_TYPES(DeployArea, DeployTerrain);

bool Deploy::InvokeAddToGoal(Entity entity) const
{
    bool isBound = false;
    for (const auto& component : Object().Components()) {
        if (const auto* marker = dynamic_cast<const AddToGoal*>(component.get())) {
            marker->Invoke(entity);
            isBound = true;
        }
    }
    return isBound;
}

} // namespace Gloamrun
