/*
 * Names the kinds of particle, with sprite sheets as the one kind.
 */
#pragma once

#include "engine/core/NamedEnum.h"

namespace Gloamrun {

NAMED_ENUM(DOTSParticleType, SpriteSheet);

} // namespace Gloamrun
