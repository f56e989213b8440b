#pragma once

#include "battle/ai/ActionHub.h"
#include "battle/ai/Actions.h"
#include "battle/ai/BehaviorComponents.h"
#include "engine/data/Record.h"
#include "engine/entities/Entity.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Each evaluator holds how much a unit wants one action. Planning gives the unit the action with the best score.

struct IdleEvaluate {
    float Score = 0;
    bool IsJustStand = false; // Never wanders or chats.

    static constexpr ActionType GetActionType() { return ActionType::Idle; }
};

struct AlertEvaluate {
    float Score = 0;

    static constexpr ActionType GetActionType() { return ActionType::Alert; }
};

struct AttackEvaluate {
    float Score = 0;
    int MissCount = 0; // A zombie's frames in a row without a target.
    int Tick = 0;      // Counts a human's frames between searches.
    Entity Target;
    Int2 Pos{};             // The target's cell.
    bool UpdatePos = false; // The target moves.

    FIELDS(Score, MissCount, Tick, Pos, UpdatePos)

    static constexpr ActionType GetActionType() { return ActionType::Attack; }
    AttackAction GetAction() const { return {.Target = Target, .Pos = Pos, .UpdatePos = UpdatePos}; }
};

struct EscapeEvaluate {
    float Score = 0;
    float Fear = 0;

    static constexpr ActionType GetActionType() { return ActionType::Escape; }
};

struct BehaviorEvaluate {
    float Score = 0;
    Entity BehaviorElementEntity; // The element of the chain that the unit heads for.
    Vec2 BehaviorPos{};
    BehaviorType CurrentBehaviorType{};
    bool IsPatrol = false; // Turns back at the chain's ends.
    bool IsReverse = false;
    bool HasSpoken = false; // The line of the chat element at which it stands has been said.

    static constexpr ActionType GetActionType() { return ActionType::Behavior; }
};

struct ObeyEvaluate {
    float Score = 0;

    static constexpr ActionType GetActionType() { return ActionType::Obey; }
    ObeyAction GetAction() const { return {}; }
};

struct ProtectEvaluate {
    float Score = 0;
    Entity Target;
    float ProtectWeight = 0;
    float ProtectDistance = 0;

    static constexpr ActionType GetActionType() { return ActionType::Protect; }
    ProtectAction GetAction() const { return {.Target = Target, .ProtectDistance = ProtectDistance}; }
};

struct CustomLogicEvaluate {
    float Score = 0;

    static constexpr ActionType GetActionType() { return ActionType::CustomLogic; }
};

} // namespace Gloamrun
