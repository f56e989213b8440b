/*
 * Turns an effect's name into the number of its sprite sheet particle.
 */
#include "config/EffectDeployConfig.h"

#include "render/particles/SpriteSheetParticleValue.h"

#include <stdexcept>

namespace Gloamrun {

int EffectDeployConfig::GetParticleId() const
{
    // The name is looked up among sprite sheet particles only, so another type throws instead of
    // giving a misleading number.
    if (ParticleType != DOTSParticleType::SpriteSheet)
        throw std::out_of_range("ParticleType");
    const auto particle = ParseEnum<SpriteSheetParticleValue>(EffectName);
    return particle ? static_cast<int>(*particle) : -1;
}

} // namespace Gloamrun
