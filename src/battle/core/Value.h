#pragma once

#include "engine/data/Record.h"

namespace Gloamrun {

// A stat with its full value and its present one.
struct Value {
    float OriginalValue = 0;
    float CurrentValue = 0;

    FIELDS(OriginalValue, CurrentValue)

    Value() = default;
    explicit Value(float value) : OriginalValue(value), CurrentValue(value) {}
    Value(float original, float current) : OriginalValue(original), CurrentValue(current) {}

    void Reset() { CurrentValue = OriginalValue; }
    bool operator==(const Value&) const = default;
};

// What buffs add to a stat and later take back: the stat is scaled by 1 + `Ratio`, and then `Constant` is added.
struct FixValue {
    float Ratio = 0;
    float Constant = 0;

    FIELDS(Ratio, Constant)

    FixValue operator+(FixValue other) const { return {Ratio + other.Ratio, Constant + other.Constant}; }
    FixValue operator-(FixValue other) const { return {Ratio - other.Ratio, Constant - other.Constant}; }
    FixValue& operator+=(FixValue other) { return *this = *this + other; }
    FixValue& operator-=(FixValue other) { return *this = *this - other; }
    bool operator==(const FixValue&) const = default;
};

} // namespace Gloamrun
