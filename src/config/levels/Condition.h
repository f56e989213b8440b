#pragma once

#include "config/Expression.h"
#include "engine/data/Record.h"
#include "game/Gloamrun.h"

#include <string>

namespace Gloamrun {

// A comparison against a threshold. With a not-a-number on either side it is never true.
struct Condition {
    Gloamrun::Expression Expression{};
    float Value = 0;
    FIELDS(Expression, Value)

    bool IsTrue(float value) const;
};

// A condition on one of the level's custom goal values, which the HUD shows between `Label` and `Symbol`.
struct KeyCondition {
    std::string Label;
    std::string Symbol;
    std::string Key;
    Gloamrun::Condition Condition;
    FIELDS(Label, Symbol, Key, Condition)
};

NAMED_ENUM(Operator, Equality, Addition, Subtraction, Multiply, Division);

// A change to one of the level's custom goal values.
struct ControlGoalValue {
    std::string Key;
    Gloamrun::Operator Operator{};
    float NewValue = 0;
    FIELDS(Key, Operator, NewValue)

    // What `current` becomes.
    float Apply(float current) const;
    // Changes the value in the running level.
    void Calculation() const;
};

} // namespace Gloamrun
