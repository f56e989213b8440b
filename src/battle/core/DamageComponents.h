#pragma once

#include "engine/data/Record.h"
#include "engine/entities/Entity.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// A hit, waiting on its victim for the damage step.
struct DamageEvent {
    static constexpr bool IsBufferElement = true;

    Entity Attacker;
    Vec3 AttackerPos{};
    float Damage = 0;
    float LeechLife = 0; // The share of the damage dealt that heals the attacker.
    float RepulseForce = 0;
    float MissProbability = 0;

    FIELDS(AttackerPos, Damage, LeechLife, RepulseForce, MissProbability)
};

struct RestoreHpEvent {
    static constexpr bool IsBufferElement = true;

    float Value = 0;
};

// A push of strength `Value` along the unit vector `Dir`.
struct ForceBuffer {
    static constexpr bool IsBufferElement = true;

    float Value = 0;
    Vec3 Dir{};
};

// Makes a sprite tremble after a hit.
struct Shake {
    float Time = 0;
    float Value = 0;
};

} // namespace Gloamrun
