#pragma once

#include "engine/core/Time.h"
#include "game/Gloamrun.h"

#include <array>
#include <optional>

namespace Gloamrun {

// Who may stop or slow the battle's clock. Each holds a scale of its own, and the battle runs at the slowest of them.
enum class ClockOwner {
    Direct, // a caller that names no owner of its own
    Settings,
    Observer,
    Challenge, // a timed challenge, until its start is tapped
    Store,
    Story, // the stories' holds and slow motion, which one story may hand over to the next
    Tip,
    Controller,
    Count
};

// The battle's clock. Its settings outlast a battle: nothing resets them when a level starts or ends.
//
// Alone, an owner sets the scale outright as before: a pause gives 0, a resume 1, the store 0.2. Together they
// compose, where one value used to be written over by the last writer: a store closed during a story's hold, or a
// story ending under the still open store, set the battle running at full speed under the other. So closing the
// store no longer restores full speed while anything else still holds the battle.
class TimeSystem {
public:
    // The seconds of battle time in this frame.
    static float DeltaTime() { return Time::Delta() * TimeScale() * DefaultTimeSpeed; }

    // For pauses and slow motion: the slowest scale that an owner asks for, 1 when none asks.
    static float TimeScale()
    {
        std::optional<float> slowest;
        for (const std::optional<float>& held : Holds) {
            if (held && (!slowest || *held < *slowest))
                slowest = held;
        }
        return slowest.value_or(1.0f);
    }

    static void Hold(ClockOwner owner, float scale) { Holds[Index(owner)] = scale; }
    static void Release(ClockOwner owner) { Holds[Index(owner)].reset(); }
    static void Pause(ClockOwner owner = ClockOwner::Direct) { Hold(owner, 0); }
    static void Resume(ClockOwner owner = ClockOwner::Direct) { Release(owner); }

    // How much faster than real time a battle runs.
    static inline float DefaultTimeSpeed = 1.1f;
    // What each owner asks for, if anything.
    static inline std::array<std::optional<float>, static_cast<size_t>(ClockOwner::Count)> Holds{};

private:
    static size_t Index(ClockOwner owner) { return static_cast<size_t>(owner); }
};

} // namespace Gloamrun
