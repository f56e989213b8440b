#pragma once

#include "config/ConfigRecord.h"
#include "render/particles/DOTSParticleType.h"

namespace Gloamrun {

// A particle effect by name, and where it appears relative to its owner.
struct EffectDeployConfig {
    DOTSParticleType ParticleType{};
    std::string EffectName;
    Vec3 PosOffset{};
    FIELDS(ParticleType, EffectName, PosOffset)

    // -1 when the name is not that of a particle.
    int GetParticleId() const;
};

} // namespace Gloamrun
