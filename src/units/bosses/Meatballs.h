#pragma once

#include "engine/core/NamedEnum.h"
#include "engine/entities/Entity.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

NAMED_ENUM(OrganStyle, Lump, Eye, Mouth, SpecialMouth, Tentacle, ThunderTentacle, SilentTentacle, BigTentacle);

// A sprout of flesh, which grows into an organ and keeps this component.
struct SproutData {
    Entity ParentOrganEntity; // Null for a placed sprout.
    Gloamrun::OrganStyle OrganStyle{};
    float CurrentLiveTime = 0;
    float CurrentWaitTime = 0; // Seconds since it last healed itself.
};

// The sprout has become its organ.
struct SproutUpgradeSuccess {};

struct OrganLumpData {
    Entity MeatballsEntity;
    int Level = 0;   // Steps of growth in each interval.
    int HumanId = 0; // The kind of unit that it spawns.
    float CurrentWaitTime = 0;
    Vec2 ClodDownRange{};
    float ClodDown = 0;          // The length of this interval.
    int CurrentExpandRadius = 0; // The next ring of mud.
};

struct OrganEyeData {
    Entity ParentOrganEntity;
    int Level = 0;
};

struct OrganMouthData {
    Entity ParentOrganEntity;
    float CurrentWaitTime = 0; // Seconds since the last lash.
};

struct OrganTentacleData {
    int DeadRadius = 0;            // Its reach in cells.
    float CurrentWaitDeadTime = 0; // Seconds with nothing near.
    float CurrentWaitAtkTime = 0;
};

struct MeatMudData {
    Entity ParentOrganEntity; // The lump that made it.
    Entity MeatballsEntity;
    float CurrentWaitTime = 0; // Seconds since its last hit.
};

// On a zombie that a mouth has struck.
struct NormalMouthDamage {
    float CurrentWaitTime = 0;
};

// On the body that a destroyed lump belonged to.
struct BodyStabilityEvent {
    static constexpr bool IsBufferElement = true;

    float ModifyBodyStability = 0;
};

} // namespace Gloamrun
