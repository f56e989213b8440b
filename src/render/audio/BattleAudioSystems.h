/*
 * Declares one system per kind of battle sound, each adding no more than a constructor that hands
 * its filter and ration to EntityAudioSystem.
 */
#pragma once

#include "render/audio/EntityAudioSystem.h"

// The kinds of battle sound. Each counts its own events; the moans count living zombies.
namespace Gloamrun {

struct BulletHitBodyAudioSystem final : EntityAudioSystem {
    explicit BulletHitBodyAudioSystem(World& world);
};

struct HumanGunShotAudioSystem final : EntityAudioSystem {
    explicit HumanGunShotAudioSystem(World& world);
};

struct HumanPunchAudioSystem final : EntityAudioSystem {
    explicit HumanPunchAudioSystem(World& world);
};

struct ZombieAttackAudioSystem final : EntityAudioSystem {
    explicit ZombieAttackAudioSystem(World& world);
};

// Driven by the tag on the door, not by a separate request entity.
struct BreakDoorAudioSystem final : EntityAudioSystem {
    explicit BreakDoorAudioSystem(World& world);
};

struct UnitFallDownAudioSystem final : EntityAudioSystem {
    explicit UnitFallDownAudioSystem(World& world);
};

// Driven by a lasting state instead of an event, so its ration alone spaces the sounds.
struct MoanAudioSystem final : EntityAudioSystem {
    explicit MoanAudioSystem(World& world);
};

} // namespace Gloamrun
