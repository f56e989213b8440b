#pragma once

#include "battle/core/Value.h"
#include "engine/data/Record.h"
#include "engine/entities/Entity.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// A zombie in layers of armour, which grow back while it is left alone.
struct ZombieArmorData {
    float ArmorNumber = 0;
    float ArmorHpProportion = 0; // A layer's health as a share of the zombie's.
    float WaitRestoreHpTime = 0;
    float CurrentRestoreWaitTime = 0;
    float LockHpInterval = 0; // Seconds that it cannot be hurt after a layer breaks.
    float CurrentLockHpWaitTime = 0;
    bool IsInLockTime = false;

    FIELDS(ArmorNumber, ArmorHpProportion, WaitRestoreHpTime, CurrentRestoreWaitTime, LockHpInterval,
           CurrentLockHpWaitTime, IsInLockTime)
};

// The layers have been built.
struct ArmorHpSetState {};

// A layer, innermost first.
struct ArmorData {
    static constexpr bool IsBufferElement = true;

    Value Hp{};

    bool HasHpFull() const { return Hp.OriginalValue <= Hp.CurrentValue; }
};

// The particle that shows the armour.
struct ArmorEffectData {
    static constexpr bool IsBufferElement = true;

    Entity EffectEntity;
};

} // namespace Gloamrun
