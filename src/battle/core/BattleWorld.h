#pragma once

#include "engine/entities/World.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// The game's one entity world. The first call makes it, with all its systems; from then on it is updated in every
// frame, in and out of battle, until the game shuts down.
World& BattleWorld();

// Ends the world and its systems. The next call of `BattleWorld` makes a new one.
void DestroyBattleWorld();

} // namespace Gloamrun
