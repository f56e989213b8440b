#pragma once

#include "engine/data/Record.h"
#include "engine/entities/Entity.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

struct BulletData {
    Entity Shooter;
    int Atk = 0;
    float RepulseForce = 0;
    int HitCount = 0;
    int MaxPenetrateCount = 0; // Hits until the bullet is spent.
    float MaxDistance = 0;     // -1 for no limit.
    float AlreadyMoveDistance = 0;
};

// A homing bullet.
struct BulletTrackData {
    Entity TrackTarget;
    bool NeedFindNewTarget = false;
};

// On a bullet: an entity that it passes through.
struct EntityBuffer {
    static constexpr bool IsBufferElement = true;

    Entity Value;
};

// The unit's chance of dodging a bullet.
struct AvoidBulletData {
    float Probability = 0;

    FIELDS(Probability)
};

// A projectile that hurts only the one it is meant for.
struct FireStar {
    Entity AttackEntity;
    float Atk = 0;
};

// Hurts the enemies that it passes, in every frame of contact, and returns to its thrower.
struct MicBoomerang {
    Entity TrackTarget;
    Entity AttackTarget;
    Vec3 CreatorPos{};
    float Time = 0;
    float Atk = 0;
    bool CanRecovery = false; // It may be caught now.
};

} // namespace Gloamrun
