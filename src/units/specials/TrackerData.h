#pragma once

#include "engine/data/Record.h"

namespace Gloamrun {

// A zombie that rushes at a target once it is near.
struct TrackerData {
    float TriggerDistance = 0;
    float SpeedScale = 0;
    bool Enable = false; // The rush is on.

    FIELDS(TriggerDistance, SpeedScale, Enable)
};

// A tracker that also barks to call others.
struct DogTrackerData {
    float TriggerDistance = 0;
    float SpeedScale = 0;
    float DefaultTime = 0; // Seconds between barks.
    float SpaceTime = 0;   // Seconds since a bark was last due.
    bool IsCanBark = false;
    bool Enable = false;

    FIELDS(TriggerDistance, SpeedScale, DefaultTime, SpaceTime, IsCanBark, Enable)
};

// On a zombie that has been called.
struct DogConvene {
    float SignTime = 0; // Seconds until it can be called again.
};

} // namespace Gloamrun
