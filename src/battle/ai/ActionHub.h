#pragma once

#include "engine/entities/ComponentType.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

enum class ActionType { None, Idle, Attack, Escape, Alert, Behavior, Obey, Protect, CustomLogic };

// What a unit is doing, and the best offer of this frame's planning.
struct ActionHub {
    float ActionFrameCount = 0; // Frames since the last switch.
    Gloamrun::ActionType CurrentActionType{};
    ComponentType CurrentActionComponentType{}; // Removed at the next switch.
    float MaxScore = 0;
    Gloamrun::ActionType ActionType{};
};

} // namespace Gloamrun
