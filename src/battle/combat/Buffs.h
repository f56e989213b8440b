#pragma once

#include "battle/core/Value.h"
#include "engine/data/Record.h"
#include "engine/entities/Entity.h"
#include "game/Gloamrun.h"

#include <concepts>

namespace Gloamrun {

// A buff is a timed effect on an entity. `Creator` is who caused it, and `Time` the seconds left.

inline constexpr float EndlessBuffTime = -1;

// The entity's buffs are templates to hand out: they neither act on it nor count down.
struct BuffCreator {};

// On a buff creator: `Creator` has hit `Value`, which is to get the buffs.
struct ActingOnEntityBuffer {
    static constexpr bool IsBufferElement = true;

    Entity Creator;
    Entity Value;
};

// Damage is discarded.
struct LockHp {
    Entity Creator;
    float ConfigTime = 0;

    FIELDS(ConfigTime)
};

struct OnFire {
    Entity Creator;
    float Time = 0;
    float Atk = 0;
    float AtkInterval = 0;

    FIELDS(Time, Atk, AtkInterval)
};

struct Poison {
    Entity Creator;
    float Time = 0;
    float Interval = 0;
    float NextAtkTime = 0;
    float Atk = 0;

    FIELDS(Time, Interval, NextAtkTime, Atk)
};

struct Sprint {
    Entity Creator;
    float Time = 0;
    Gloamrun::FixValue FixValue{};

    FIELDS(Time, FixValue)
};

struct SlowDown {
    Entity Creator;
    float Time = 0;
    Gloamrun::FixValue FixValue{};

    FIELDS(Time, FixValue)
};

struct AdjustAttackInterval {
    Entity Creator;
    float Time = 0;
    Gloamrun::FixValue FixValue{};

    FIELDS(Time, FixValue)
};

// The sprite fades out.
struct Stealth {
    Entity Creator;
    float Time = 0;
    float CurrentTime = 0;
};

// The unit's own attacks may miss.
struct Blinding {
    Entity Creator;
    float Time = 0;
    float MissProbability = 0;
};

// The unit neither attacks nor walks.
struct Dizziness {
    float Time = 0;
    Entity Creator;
};

// Heals for each friendly zombie nearby.
struct AbsorbZombie {
    Entity Creator;
    float Time = 0;
    float Ratio = 0;

    FIELDS(Time, Ratio)
};

// Heals for each body of the unit's team nearby.
struct AbsorbDeadBody {
    Entity Creator;
    float Time = 0;
    float Ratio = 0;

    FIELDS(Time, Ratio)
};

// A weapon has seized the unit: it is shocked, and the wielder stands still.
struct SOTRestraint {
    Entity Creator;
    float Time = 0;
    float NextAttackTime = 0;
    float ElectricShockDamage = 0;
    float ElectricShockAttackInterval = 0;

    FIELDS(Time, NextAttackTime, ElectricShockDamage, ElectricShockAttackInterval)
};

// Stuns and hurts.
struct ElectricShock {
    Entity Creator;
    float Time = 0;
    float Atk = 0;
    float AttackInterval = 0;
    float NextAttackTime = 0;
};

// Nothing counts down the five markers below.

// Does not burn.
struct AntiOnFire {
    Entity Creator;
    float Time = 0;

    FIELDS(Time)
};

// Is not flung by vehicles.
struct AntiFlying {
    Entity Creator;
    float Time = 0;

    FIELDS(Time)
};

// Sets off no landmines.
struct MinePrevention {
    Entity Creator;
    float Time = 0;

    FIELDS(Time)
};

// Is not absorbed by a mix zombie.
struct PreventMix {
    Entity Creator;
    float Time = 0;

    FIELDS(Time)
};

// Is left out of blood sharing.
struct SeriousInjury {
    Entity Creator;
    float Time = 0;

    FIELDS(Time)
};

// The seconds that any buff has left.
template <class Buff>
float& BuffTime(Buff& buff)
{
    if constexpr (std::same_as<Buff, LockHp>)
        return buff.ConfigTime;
    else
        return buff.Time;
}

} // namespace Gloamrun
