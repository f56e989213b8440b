#pragma once

#include "engine/data/Record.h"
#include "game/Gloamrun.h"
#include "render/particles/DOTSParticleType.h"

namespace Gloamrun {

// The two flags let the level count each death and each kill once.
struct Dead {
    bool HasBeenStatistics = false;
    bool HasBeenKillStatistics = false;
    float Time = 0; // Seconds since death.
};

// Destroys the entity after a time.
struct SetDestroy {
    float RemainTime = 0;
};

// Destroys the entity at the end of the frame.
struct DestroyTag {};

// A particle played where the entity dies or is destroyed.
struct EffectOnDestroyData {
    DOTSParticleType DotsParticleType{};
    int ParticleId = 0;
    Vec3 PositionOffset{};

    FIELDS(DotsParticleType, ParticleId, PositionOffset)
};

// The static sprite of the remains that the entity leaves.
struct BrokenData {
    int BrokenId = 0;
};

} // namespace Gloamrun
