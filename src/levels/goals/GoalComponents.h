#pragma once

#include "config/Expression.h"
#include "config/UnitType.h"
#include "engine/data/Record.h"
#include "engine/entities/Entity.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// The target's death is reported to its goal.
struct KillGoalData {};

// The target's first change of health is reported to its goal.
struct CollectGoalData {};

// The target draws guards to itself.
struct ProtectGoalData {
    float ProtectWeight = 0;
    float ProtectDistance = 0;
    int MaxProtectCount = 0;

    FIELDS(ProtectWeight, ProtectDistance, MaxProtectCount)
};

// Counts what enters it, by the rule of one of the three components below. The bounds follow the entity's position.
struct GoalArea {
    int CurrentCount = 0;
    Gloamrun::Expression Expression{};
    int RequireCount = 0;
    Vec2 Size{};
    float XMin = 0;
    float XMax = 0;
    float YMin = 0;
    float YMax = 0;

    FIELDS(CurrentCount, Expression, RequireCount, Size, XMin, XMax, YMin, YMax)

    bool Contains(Vec3 point) const { return XMin < point.x && point.x < XMax && YMin < point.y && point.y < YMax; }
};

// Each such unit that enters is counted and destroyed.
struct EscapeGoalArea {
    Gloamrun::UnitType UnitType{};
    int TeamId = 0;

    FIELDS(UnitType, TeamId)
};

// Counts the frames that the target spends inside.
struct TargetEscapeGoalArea {
    Entity Target;
    bool NeedDestroy = false;
};

// Counts such units as are inside now.
struct HasUnitGoalArea {
    Gloamrun::UnitType UnitType{};
    int TeamId = 0;

    FIELDS(UnitType, TeamId)
};

} // namespace Gloamrun
