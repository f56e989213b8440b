#pragma once

#include "game/Gloamrun.h"

namespace Gloamrun {

// Asks for a path. The answer is one of the two tags below, for one frame.
struct PathFindingParams {
    Int2 StartPos{};
    Int2 EndPos{};
    Vec3 EndWorldPos{};    // The exact point to walk to after the last cell.
    bool Continue = false; // Merges the new path into the old one.

    bool IsSamePos() const { return StartPos == EndPos; }
};

struct PathFindingSuccess {};
struct PathFindingFailed {};

// A cell of the unit's path, which is stored end first.
struct PathPos {
    static constexpr bool IsBufferElement = true;

    Int2 Value{};
};

struct PathFollow {
    static constexpr int NoPath = -1;

    int PathNodeIndex = 0; // Counts down. Below 0 the unit walks straight to `EndWorldPos`.
    Vec3 EndWorldPos{};
    bool StartFollow = false;
    float StuckTime = 0; // Seconds spent in one cell while following.

    bool HasPath() const { return PathNodeIndex != NoPath; }
    // On the last three cells or past them, where a chase looks again for its target.
    bool IsNearEnd() const { return PathNodeIndex <= 2; }
};

} // namespace Gloamrun
