#pragma once

#include "game/Gloamrun.h"

namespace Engine {
class World;
}

namespace Gloamrun {

// Takes out of the damage buffers what armour, then shields, then invulnerability stop.
void AbsorbDamage(World& world);

} // namespace Gloamrun
