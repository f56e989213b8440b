#pragma once

#include "config/StatType.h"

namespace Gloamrun {

// One of the player's stats, or 0 before there is a player. A system reads it ahead of its jobs.
float PlayerStat(StatType stat);

} // namespace Gloamrun
