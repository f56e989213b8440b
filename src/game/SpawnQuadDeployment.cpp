#include "game/SpawnQuad.h"

namespace Gloamrun {

void SpawnQuad::SpawnZombie(Vec2) {} // TODO(wire): deployment, as soon as UnitSlot exists.

} // namespace Gloamrun
