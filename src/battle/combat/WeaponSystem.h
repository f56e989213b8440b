#pragma once

#include "battle/combat/WeaponComponents.h"
#include "battle/core/UnitComponents.h"
#include "engine/entities/EntitySystem.h"
#include "render/sprites/SpriteUvScaleData.h"

#include <span>
#include <unordered_map>

namespace Engine {
class CommandBuffer;
}

namespace Gloamrun {

struct WeaponDataConfig;

// What the bullets of one shot have in common.
struct Shot {
    Entity Shooter;
    TeamId Team{};
    int Atk = 0;
    float BulletSpeed = 0;
    float RepulseForce = 0;
    SpriteUvScaleData Sprite{};
    Vec3 Start{};
    Vec3 Direction{};
    Quat Rotation{1, 0, 0, 0};
    AttackBuffData Buffs{};
    Entity TrackTarget; // For the bullets that home.
};

// A weapon is an entity of its own, a child of its wielder. This system moves weapons in their wielders' hands, turns
// a `UseWeapon` into a hit or into bullets, reloads guns, and carries out `DropWeapon`.
class WeaponSystem final : public EntitySystem {
public:
    static constexpr int UnlimitedBullets = -1;

    // Arms a unit at once, so not from a job. `totalBullets` are those beyond the first magazine. Only a primary weapon
    // changes the wielder's attack. An unknown id throws `std::out_of_range` and changes nothing.
    static Entity CreateWeapon(World& world, Entity owner, int weaponId, Vec3 handlePosition,
                               int totalBullets = UnlimitedBullets, bool isSecondary = false);

    // One bullet for each detail, at playback. Safe in any job, as is `CreateReloading`.
    static void CreateBullet(CommandBuffer& commands, const Shot& shot, std::span<const BulletDetailBuffer> details);
    static void CreateReloading(CommandBuffer& commands, Entity owner, Entity weapon, Vec3 position);

private:
    void Update(World& world) override;

    // WeaponSystemCreation.cpp
    Entity BuffCreatorOf(World& world, const WeaponDataConfig& config);

    // WeaponSystemMelee.cpp
    static void SwingMachetes(World& world);
    static void ThrustSpears(World& world);
    static void StrikeInMelee(World& world);

    // WeaponSystemGuns.cpp
    static void AimGuns(World& world);
    static void FireGuns(World& world);
    static void ReloadGuns(World& world);
    static void SpinReloadSigns(World& world);

    // WeaponSystemBullets.cpp
    static void SteerHomingBullets(World& world);

    // All weapons of a kind share one buff creator.
    std::unordered_map<const WeaponDataConfig*, Entity> m_AttackBuffEntities;
};

} // namespace Gloamrun
