#pragma once

#include "battle/core/CellMap.h"
#include "engine/entities/Entity.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// The cry of a human who has been hit.
struct CallForHelp {
    Entity BeAttack;
    Vec3 WorldPos{};
};

// By the quadrant of the caller. The damage step refills it, so evaluation hears the calls of the previous frame.
inline CellMap<CallForHelp> CallForHelpMultiHashMap;

} // namespace Gloamrun
