#pragma once

#include "engine/core/Handle.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

struct LevelDataConfig;

// What the main-thread side of the simulation needs of the level that is being played.
namespace CurrentLevel {

// Null outside a level.
const LevelDataConfig* Config();

// The owner of loads and delayed calls that must not outlast the level, or the stay in the base.
Owner Scope();
void EndScope();

} // namespace CurrentLevel
} // namespace Gloamrun
