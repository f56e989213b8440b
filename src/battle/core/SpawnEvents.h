#pragma once

#include "battle/core/UnitComponents.h"
#include "engine/entities/JobRandom.h"
#include "units/specials/MixData.h"

// The events through which jobs reach the unit factory. See `DOTSEvent`.
namespace Gloamrun {

// One unit on the player's side.
struct SpawnAlly {
    int SpawnId = 0;
    Vec3 SpawnTranslation{};

    void Action() const;
};

using SpawnHuman = SpawnAlly;
using SpawnLittleZombie = SpawnAlly;

// What a mix zombie releases.
struct SpawnMixZombie {
    int SpawnId = 0;
    Vec3 SpawnTranslation{};
    Gloamrun::MixProduceZombieBaseData MixProduceZombieBaseData{};

    void Action() const;
};

// A nest's brood, with only a share of the usual attributes.
struct SpawnZombie {
    int SpawnId = 0;
    int SpawnCount = 0;
    Vec3 SpawnTranslation{};
    float ZombieAttributeValue = 0;
    JobRandom Random;

    void Action() const;
};

// A copy of the boss with the given stats, which joins his list of copies.
struct PhantomMysteryCloneSelf {
    Entity Creator;
    int SpawnId = 0;
    int TeamId = 0;
    Vec3 Pos{};
    HPData HpData{};
    Gloamrun::AttackData AttackData{};
    Gloamrun::DefenseData DefenseData{};

    void Action() const;
};

struct EquipWeaponEvent {
    int WeaponId = 0;
    Engine::Entity Entity;
    Vec3 Pos{};
    int TotalBullet = 0;
    bool IsSecondary = false;

    void Action() const;
};

} // namespace Gloamrun
