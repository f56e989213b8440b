#pragma once

#include "engine/core/Routine.h"
#include "game/Gloamrun.h"

#include <string>

namespace Gloamrun {

// The login's search for the account's player, in this order: its own save, the copy of its last upload, its cloud
// save, a new player. It ends in the central controller's login, or in the player's quitting.
Routine FindPlayer(std::string accountId);

} // namespace Gloamrun
