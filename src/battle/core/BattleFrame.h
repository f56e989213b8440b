#pragma once

#include "game/Gloamrun.h"

namespace Engine {
class World;
}

namespace Gloamrun {

// Makes the battle's systems and puts them in the order in which they run in every frame.
void AddBattleSystems(World& world);

} // namespace Gloamrun
