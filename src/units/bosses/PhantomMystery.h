#pragma once

#include "engine/data/Record.h"
#include "engine/entities/Entity.h"
#include "game/Gloamrun.h"
#include "units/frame/LogicStatus.h"

namespace Gloamrun {

NAMED_ENUM(PhantomMysteryBehavior, NormalAttack, SelfExplode, WhirlwindOfRoses);

struct PhantomMystery {
    PhantomMysteryBehavior Behavior{};
    Gloamrun::LogicStatus LogicStatus{};
    float StatusTime = 0;
    float NextCloneWhenHp = 0; // Below this health he may split again.

    FIELDS(Behavior, LogicStatus, StatusTime, NextCloneWhenHp)
};

// The boss has been prepared.
struct PhantomMysteryState {};

struct PhantomMysteryStealthEnd {
    float Time = 0; // Seconds since the stealth ended.
};

// Asks for copies of the boss.
struct CloneSelf {
    int CloneCount = 0;
};

struct WhirlwindOfRoses {
    float NextAttackTime = 0;
};

// On the boss: a rose that he planted, oldest first.
struct PhantomMysteryRose {
    static constexpr bool IsBufferElement = true;

    Entity Value;
};

// On the boss: a living copy, oldest first.
struct PhantomMysteryClone {
    static constexpr bool IsBufferElement = true;

    Entity Value;
};

} // namespace Gloamrun
