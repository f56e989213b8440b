#pragma once

#include "engine/entities/Entity.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

enum class IdleBehaviorType { Stand, Walk, Talk };

struct IdleAction {
    IdleBehaviorType BehaviorType{};
    float BehaviorTime = 0; // Seconds in the current behaviour.
    bool IsJustStand = false;
    bool IsExecute = false; // The current behaviour has been started.
};

enum class AttackStatus { None, MoveToTarget, AttackTarget };

struct AttackAction {
    Entity Target;
    Int2 Pos{};              // The cell that paths are asked for.
    float FocusTime = 0;     // Seconds spent on this target.
    Vec3 RelativePosition{}; // From the unit to its target.
    bool UpdatePos = false;  // The target moves, and `Pos` follows it.
    bool ForceUpdatePathFinding = false;
    Gloamrun::AttackStatus AttackStatus{};
    float AttackAnimTime = 0; // Seconds left of the strike.
    bool IsAttack = false;    // Only in the frame of a strike.

    void SwitchTarget(Entity target)
    {
        Target = target;
        FocusTime = 0;
    }
};

struct EscapeAction {
    Vec3 EscapePos{};
    bool HasAim = false;
};

struct AlertAction {};

struct BehaviorAction {
    float ElapsedTime = 0; // Seconds at the current element.
    bool HasDoPathFinding = false;
};

struct ObeyAction {
    bool IsExecuting = false; // A path to the ordered point has been asked for.
};

// Follows `ObeyAction` onto and off a unit, one frame late.
struct ObeyActionState {};

// A pending order to walk to a point.
struct ActionTrend {
    Vec3 Value{};
    float Time = 0;
};

enum class ProtectStatus { None, MoveToTarget, Protect };

struct ProtectAction {
    Entity Target;
    float ProtectDistance = 0;
    Gloamrun::ProtectStatus ProtectStatus{};
    Vec3 ProtectPos{}; // The chosen guard spot.
};

// The unit's own system steers it.
struct CustomLogicAction {};

} // namespace Gloamrun
