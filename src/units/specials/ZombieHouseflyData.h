#pragma once

#include "engine/data/Record.h"
#include "engine/entities/Entity.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// A zombie that breeds flies and sends them at enemies.
struct ZombieHouseflyData {
    int CarryCount = 0;
    int ReleaseCount = 0; // The most that it releases in its life.
    int MoveDistanceBeforeRelease = 0;
    Int2 Range{};    // The cells searched for targets, across and up.
    Vec2 AtkRange{}; // The damage of an ordinary bite.
    float CritProbability = 0;
    float AtkRatio = 0; // A critical bite, in multiples of its attack.
    float AlreadyMoveDistance = 0;
    float NextCreateFlyTime = 0;
    float AlreadyReleaseCount = 0;

    FIELDS(CarryCount, ReleaseCount, MoveDistanceBeforeRelease, Range, AtkRange, CritProbability, AtkRatio,
           AlreadyMoveDistance, NextCreateFlyTime, AlreadyReleaseCount)
};

// The zombie has been prepared.
struct ZombieHouseflyDataState {};

struct HouseFly {
    Entity Creator;
    Entity Target; // Null while it is carried.
    float AliveTime = 0;
    float NextAtkTime = 0;
    Vec2 AtkRange{};
    float CritProbability = 0;
    float CritAtk = 0;
    int AttackCount = 0; // Bites left.
};

// On the zombie: a fly that it carries, oldest first.
struct HouseFlyBuffer {
    static constexpr bool IsBufferElement = true;

    Entity FlyEntity;
};

// On the zombie: an enemy that its current search has found.
struct PendingAttackList {
    static constexpr bool IsBufferElement = true;

    Entity Enemy;
};

} // namespace Gloamrun
