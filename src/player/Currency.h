#pragma once

#include "engine/core/Signal.h"
#include "engine/data/Record.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// An amount that the player holds, between zero and a limit.
struct Currency {
    static constexpr double HighestLimit = 2147483647;

    double Value = 0;
    double MaxLimitValue = 0;
    KeptFields Kept;
    FIELDS(Value, MaxLimitValue, Kept)

    // Gets the amount that was asked for, even when the limits cut it short.
    Signal<double> OnValueChanged;

    void Modify(double amount)
    {
        Value = std::max(0.0, std::min(MaxLimitValue, Value + amount));
        OnValueChanged(amount);
    }

    bool CanAfford(double cost) const { return cost <= Value; }
};

} // namespace Gloamrun
