#pragma once

#include "engine/data/Record.h"
#include "engine/entities/Entity.h"
#include "game/Gloamrun.h"
#include "units/frame/LogicStatus.h"

namespace Gloamrun {

NAMED_ENUM(FemaleSingerStage, NormalBloodStage, LowBloodStage);

NAMED_ENUM(FemaleSingerBehavior, NormalAttack, StartDancing, CircularSoundWave, MicBoomerang, FinalesFunkeln);

struct FemaleSinger {
    FemaleSingerStage Stage{};
    FemaleSingerBehavior Behavior{};
    Gloamrun::LogicStatus LogicStatus{};
    float StatusTime = 0;
    float ShowValue = 0;         // Fills towards the finale.
    int SkillReleaseTime = 0;    // Counts skills towards the audience's healing.
    bool IsSoundAtk = false;     // The loudspeakers have been started for this skill.
    bool IsSpurtFireAtk = false; // And the fireworks.

    FIELDS(Stage, Behavior, LogicStatus, StatusTime, ShowValue, SkillReleaseTime, IsSoundAtk, IsSpurtFireAtk)
};

// Both are added when her health runs low.
struct FemaleSingerLowBlood {};
struct AudienceSupportState {};

// The stage whose hits and death pass to the singer.
struct MusicStage {
    Entity Stage;
};

// Each of the next three is on the singer while its skill lasts.

struct FemaleSingerDancing {
    Entity Creator;
    float Radius = 0;
};

struct FemaleSingerSoundWave {
    Entity Creator;
    float Radius = 0;
    float Atk = 0;
    float Value = 0;
    float NowEffectIndex = 0;
    float MaxFrequency = 0;
    float NowFrequency = 0;
};

struct FemaleSingerFinalesFunkeln {
    Entity Creator;
    float Distance = 0;
    float Atk = 0;
    float NowEffectIndex = 0;
    float MaxFrequency = 0;
    float NowFrequency = 0;
};

// On the singer: a loudspeaker.
struct SingerSound {
    static constexpr bool IsBufferElement = true;

    Entity entity;
    float Distance = 0;
    Vec3 Direction{};
    float Atk = 0;
};

// On the singer: a firework.
struct SpurtFire {
    static constexpr bool IsBufferElement = true;

    Entity entity;
    Vec3 Direction{};
    int FireStarNumber = 0;
    float Atk = 0;
};

// On the singer: a part of her audience.
struct AudienceSupport {
    static constexpr bool IsBufferElement = true;

    Entity entity;
};

// On a stage prop while it attacks.
struct HeroHelpAttack {
    float Distance = 0;
    Vec3 Direction{};
    float Atk = 0; // Damage in a second.
    int TeamId = 0;
    bool CanCreateFire = false;
    int FireStarNumber = 0;
    bool HasEffect = false;
    float NowEffectIndex = 0;
    int EffectId = 0;
};

struct MicBoomerangMove {
    float TargetTime = 0;
    Vec3 Direction{};
};

} // namespace Gloamrun
