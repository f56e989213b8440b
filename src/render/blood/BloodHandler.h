#pragma once

#include "engine/entities/JobRandom.h"
#include "render/blood/ParticleHandler.h"

#include <vector>

namespace Gloamrun {

// One drop, in flight or lying as a stain.
struct Blood {
    Vec2 Pos{};
    float Size = 0; // Half its side.
    Vec2 Force{};   // Its velocity.
    float FloorY = 0;
    bool HasHitFloor = false;
};

// The blood of a level: drops leap from a hit, fall, and stay where they land.
class BloodHandler : public ParticleHandler {
public:
    BloodHandler(Asset<Material> material, uint32_t seed);

    // For the main thread.
    void Spawn(float x, float y, int count);
    void Update();

    // By slot.
    const std::vector<Blood>& Agents() const { return m_Agents; }

private:
    Blood NewDrop(Vec2 hit);

    std::vector<Blood> m_Agents;
    JobRandom m_Random;
};

} // namespace Gloamrun
