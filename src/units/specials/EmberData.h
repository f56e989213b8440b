#pragma once

#include "engine/data/Record.h"
#include "engine/entities/Entity.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// A burning zombie, which draws one of three styles by weight. Damage is in multiples of its attack.
struct EmberData {
    int FireKnifeWeight = 0;
    int FireRoadWeight = 0;
    int FireBombWeight = 0;
    float UseFireKnifeProbability = 0;
    float FireKnifeAtk = 0;
    float FireKnifeLifeTime = 0;
    float FireRoadAtk = 0;
    float FireRoadLifeTime = 0;
    float LowSpeedValue = 0;
    float FireBombRadius = 0;
    float ForceValue = 0;
    float FireBombAtk = 0;

    FIELDS(FireKnifeWeight, FireRoadWeight, FireBombWeight, UseFireKnifeProbability, FireKnifeAtk, FireKnifeLifeTime,
           FireRoadAtk, FireRoadLifeTime, LowSpeedValue, FireBombRadius, ForceValue, FireBombAtk)
};

enum class EmberZombieStyle { None, FireKnife, FireRoad, FireBomb };

struct EmberInitState {};

// Its hits may set the target on fire.
struct FireKnifeState {
    float UseProbability = 0;
    float Atk = 0;
    float FireLifeTime = 0;
};

// It leaves a trail of fire.
struct FireRoadState {
    float LowSpeedValue = 0;
    float Atk = 0;
    float FireRoadLifeTime = 0;
    Vec3 LastUnitPos{};
    float NextParticleDistance = 0; // Still to walk until the next patch.
};

// It drops a bomb when it dies.
struct FireBombState {
    float Radius = 0;
    float Atk = 0;
    float ForceValue = 0;
};

// A patch of the trail. Its damage, like the bomb's, is absolute.
struct FireRoad {
    Entity Creator;
    float Radius = 0;
    float LowSpeedValue = 0;
    float Atk = 0;
};

struct BombBomb {
    float Radius = 0;
    float Atk = 0;
    float ForceValue = 0;
};

} // namespace Gloamrun
