#pragma once

#include "engine/data/Record.h"
#include "engine/entities/Entity.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// A zombie whose ghost haunts a human when it dies.
struct SageDeadData {
    FIELDS()
};

// A ghost on its way to poison a human, for a share of its health and for a time.
struct GhostData {
    Entity AtkTarget;
    int Speed = 0;
    float HpProportion = 0;
    float ContinueTime = 0;
};

// The ghost's picture has been made.
struct GhostTrack {};

} // namespace Gloamrun
