#pragma once

#include "engine/entities/Entity.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Asks for a shield, in shares of the zombie's full health.
struct AddDefenseShield {
    float AddTotalHpProportion = 0;
    float MaxAddHpProportion = 0;
};

// A shield, in shares of the full health that the unit had when it was made.
struct DefenseShield {
    float OriginalHpValue = 0;
    float MaxHpProportion = 0;
    float CurrentHpProportion = 0;
    bool IsProportionZero = false;

    float GetShieldValue() const { return OriginalHpValue * CurrentHpProportion; }
    void ReduceShieldValue(float damage) { CurrentHpProportion = (GetShieldValue() - damage) / OriginalHpValue; }
};

// The particle that shows the shield.
struct ShieldEffectData {
    static constexpr bool IsBufferElement = true;

    Entity EffectEntity;
};

} // namespace Gloamrun
