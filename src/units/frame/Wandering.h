#pragma once

#include "engine/entities/Entity.h"
#include "engine/entities/JobRandom.h"
#include "game/Gloamrun.h"

namespace Engine {
class World;
}

namespace Gloamrun::Abilities {

// Takes fighting and idling out of the unit's mind, and sends it to a random open spot more than `leastDistance`
// away. Returns false when it has found none. Safe in jobs.
bool WanderOff(World& world, Entity unit, Vec3 position, int leastDistance, JobRandom& random);

} // namespace Gloamrun::Abilities
