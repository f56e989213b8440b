#pragma once

#include "game/Gloamrun.h"

namespace Gloamrun {

// Adds the game's cheats to the debug console. For test builds, once the player has logged in.
void AddDebugTools();

// Scatters units over the walkable cells of the level, if there is one.
void DebugSpawnUnit(int count, int teamId, int unitId);
// Deals the player's enemies, or everything that can be hurt, a deadly blow.
void DebugKill(bool enemiesOnly);

} // namespace Gloamrun
