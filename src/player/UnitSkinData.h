#pragma once

#include "engine/data/Record.h"
#include "game/Gloamrun.h"

#include <vector>

namespace Gloamrun {

// The skins that the player has for one unit kind.
struct UnitSkinData {
    int UsingSkinId = 0;
    // The position of that skin in the kind's configuration.
    int UsingSkinIndex = 0;
    std::vector<int> UnLockSkinList;
    KeptFields Kept;
    FIELDS(UsingSkinId, UsingSkinIndex, UnLockSkinList, Kept)
};

} // namespace Gloamrun
