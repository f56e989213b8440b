#pragma once

#include "engine/data/Record.h"
#include "engine/entities/Entity.h"
#include "game/Gloamrun.h"
#include "units/frame/LogicStatus.h"

namespace Gloamrun {

NAMED_ENUM(KnightThugStage, GeneralStage, AngryStage);

NAMED_ENUM(KnightThugBehavior, NormalAttack, BrutalCharge, ThrowOil, FireOil);

struct KnightThug {
    KnightThugStage Stage{};
    KnightThugBehavior Behavior{};
    Gloamrun::LogicStatus LogicStatus{};
    float FireAtk = 0; // The damage of every fire that he makes.
    float StatusTime = 0;

    FIELDS(Stage, Behavior, LogicStatus, FireAtk, StatusTime)
};

// The boss has been prepared.
struct KnightThugState {};

// He has turned angry, and the changes that come with it are pending.
struct KnightThugAngry {};

// Present while a charge is asked for or under way.
struct KnightThugBrutalCharge {
    bool Enable = false; // The charge has started.
    float RemainTime = 0;
    Vec3 Point{};
    Vec3 LastUnitPos{};
    float NextParticleDistance = 0; // Still to go until the next fire of the trail.
};

struct KnightThugBrutalChargeFinish {};

// On a flying oil bomb.
struct KnightThugOilBomb {
    Entity Creator;
};

// On the boss: a patch of his oil that he has not yet set alight.
struct OilEntityBuffer {
    static constexpr bool IsBufferElement = true;

    Entity Value;
};

} // namespace Gloamrun
