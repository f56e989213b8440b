#pragma once

#include "engine/data/Record.h"

namespace Gloamrun {

// A patch of ground. It has `FireTerrain`, `OilTerrain`, or both while oil burns.
struct TerrainData {
    float Radius = 0;

    FIELDS(Radius)
};

struct FireTerrain {
    float Atk = 0;

    FIELDS(Atk)
};

struct OilTerrain {
    float SlowDownRatio = 0;
    float OilVolume = 0;    // Seconds that it will burn.
    float NextFireTime = 0; // Seconds until the next flame.
};

} // namespace Gloamrun
