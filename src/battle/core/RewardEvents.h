#pragma once

#include "config/CurrencyType.h"
#include "game/Gloamrun.h"

// The events through which jobs reward the player. See `DOTSEvent`.
namespace Gloamrun {

struct AddEnergy {
    float Energy = 0;

    void Action() const;
};

// Drops currency on the map, from where it flies to the player's purse.
struct OnCurrencyDropEvent {
    Gloamrun::CurrencyType CurrencyType{};
    int64_t Count = 0;
    Vec3 Translation{};

    void Action() const;
};

// Lays an item on the map for the player to tap, unless the player already has one.
struct OnItemRewardEvent {
    int Id = 0;
    Vec3 Position{};

    void Action() const;
};

} // namespace Gloamrun
