#pragma once

#include "engine/core/Time.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// The battle's clock. Its settings outlast a battle: nothing resets them when a level starts or ends.
class TimeSystem {
public:
    // The seconds of battle time in this frame.
    static float DeltaTime() { return Time::Delta() * TimeScale * DefaultTimeSpeed; }

    static void Pause() { TimeScale = 0; }
    static void Resume() { TimeScale = 1; }

    // How much faster than real time a battle runs.
    static inline float DefaultTimeSpeed = 1.1f;
    // For pauses and slow motion.
    static inline float TimeScale = 1;
};

} // namespace Gloamrun
