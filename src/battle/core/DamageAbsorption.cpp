/*
 * Takes hits off the damage buffers before they can cost health, leaving in each buffer only what
 * gets through. Zombie armour acts first, then shields, then the invulnerability that `LockHp`
 * gives, and each stage sees only what the one before it left. Armour also sets the defence value
 * that the damage step later applies to the remaining hits.
 */
#include "battle/core/DamageAbsorption.h"

#include "battle/combat/Buffs.h"
#include "battle/core/DamageComponents.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/TimeSystem.h"
#include "battle/core/UnitComponents.h"
#include "engine/entities/World.h"
#include "units/skills/DefenseShield.h"
#include "units/specials/ZombieArmorData.h"

namespace Gloamrun {
namespace {

// Stripped of its armour, a zombie takes half as much again.
constexpr float StrippedDefense = -0.5f;

// Takes hits, the latest first, out of `strength`, and tells whether one broke it. That one is absorbed whole.
bool AbsorbUntilBroken(Buffer<DamageEvent>& hits, float& strength)
{
    // With a strength of 10 and hits of 4, 7 and 5, the 5 leaves 5, the 7 breaks it, and the 4
    // stays in the buffer for the next stage.
    while (!hits.empty()) {
        const float damage = hits.back().Damage;
        hits.pop_back();
        if (damage >= strength)
            return true;
        strength -= damage;
    }
    return false;
}

void RunArmorLocks(World& world)
{
    const float deltaTime = TimeSystem::DeltaTime();
    world.Query<ZombieArmorData>().All<ArmorHpSetState>().None<Dead>().ForEachParallel([&](ZombieArmorData& armor) {
        if (!armor.IsInLockTime)
            return;
        armor.CurrentLockHpWaitTime += deltaTime;
        if (armor.CurrentLockHpWaitTime >= armor.LockHpInterval) {
            armor.CurrentLockHpWaitTime = 0;
            armor.IsInLockTime = false;
        }
    });
}

void AbsorbWithArmor(World& world)
{
    world.Query<Buffer<DamageEvent>, ZombieArmorData, Buffer<ArmorData>, DefenseData>()
        .All<ArmorHpSetState>()
        .None<Dead>()
        .ForEachParallel(
            [](Buffer<DamageEvent>& hits, ZombieArmorData& armor, Buffer<ArmorData>& layers, DefenseData& defense) {
                // While the lock runs, every hit is swallowed, so one burst of damage cannot strip
                // several layers at once.
                if (armor.IsInLockTime)
                    return hits.clear();
                defense.Value = layers.empty() ? StrippedDefense : 0;
                if (layers.empty())
                    return;
                float& strength = layers.back().Hp.CurrentValue;
                // At most one layer goes per frame. A layer that already stands at zero is removed
                // even without a hit.
                if (AbsorbUntilBroken(hits, strength) || strength <= 0) {
                    layers.pop_back();
                    armor.IsInLockTime = true;
                }
            });
}

void AbsorbWithShields(World& world)
{
    world.Query<Buffer<DamageEvent>, DefenseShield>().ForEachParallel(
        [](Buffer<DamageEvent>& hits, DefenseShield& shield) {
            // The shield keeps only its proportion, so what is left of it is worked out anew for each hit.
            while (!shield.IsProportionZero && !hits.empty()) {
                const float damage = hits.back().Damage;
                hits.pop_back();
                if (damage < shield.GetShieldValue()) {
                    shield.ReduceShieldValue(damage);
                } else {
                    shield.CurrentHpProportion = 0;
                    shield.IsProportionZero = true;
                }
            }
        });
}

} // namespace

void AbsorbDamage(World& world)
{
    // Locks advance before armour is hit, so a lock that starts in this frame gets its first time
    // in the next one.
    RunArmorLocks(world);
    AbsorbWithArmor(world);
    AbsorbWithShields(world);
    world.Query<Buffer<DamageEvent>>().All<LockHp>().None<BuffCreator>().ForEachParallel(
        [](Buffer<DamageEvent>& hits) { hits.clear(); });
}

} // namespace Gloamrun
