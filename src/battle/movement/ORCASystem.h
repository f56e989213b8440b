#pragma once

#include "engine/entities/EntitySystem.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Keeps team mates from walking through one another, by optimal reciprocal collision avoidance: each of the first few
// mates in an agent's cell rules out a half-plane of velocities, and the agent takes the best one that is left.
class ORCASystem final : public EntitySystem {
    void Update(World& world) override;
};

} // namespace Gloamrun
