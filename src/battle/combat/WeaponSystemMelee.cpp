/*
 * Plays the attacks of machetes and spears and turns each into a hit. SwingMachetes and
 * ThrustSpears share Animate, which walks AttackProgress through a table of poses and moves
 * AttackStatus from StartAttack to MakeDamage at the hit sample. StrikeInMelee takes up that
 * status, has HitTarget queue the hit, and sets Attacked, so that one swing strikes once. When the
 * samples run out, Animate puts the weapon back to Waiting. StrikeInMelee needs its turn before
 * that, because Waiting replaces a MakeDamage that nobody has taken up.
 */
#include "battle/ai/Actions.h"
#include "battle/combat/Strike.h"
#include "battle/combat/WeaponPose.h"
#include "battle/combat/WeaponSystem.h"
#include "engine/entities/World.h"
#include "render/particles/SpriteSheetParticleSystem.h"

namespace Gloamrun {
namespace {

constexpr Vec3 SpearParticleOffset{0, 0.3f, -0.01f};

// Plays a strike by frames, not by time: one sample in each, or more for a wielder who strikes more than once a second.
// The hit lands once `hitShare` of the samples are played. `poseAt(sample)` is the animation.
template <class Kind, class Function>
void Animate(World& world, size_t sampleCount, float hitShare, const Function& poseAt)
{
    const float length = static_cast<float>(sampleCount);
    world.Query<WeaponData, PositionData, RotationData, const HandleData>().All<Kind>().ForEachParallel(
        [&](WeaponData& weapon, PositionData& position, RotationData& rotation, const HandleData& hand) {
            // A frozen weapon keeps its pose, status and progress, and later goes on from the same
            // sample.
            if (WeaponPose::IsFrozen(world, weapon))
                return;
            const auto* attack = world.Find<AttackData>(weapon.Parent);
            if (weapon.AttackStatus == WeaponAttackStatus::Waiting || !attack)
                return WeaponPose::AtRest(weapon, hand).ApplyTo(position, rotation);

            poseAt(weapon, hand, static_cast<size_t>(weapon.AttackProgress)).ApplyTo(position, rotation);
            // The pose above is taken before this step, so a swing opens on sample 0. An interval
            // of 0.4 s gives steps of 2.5 and the samples 0, 2, 5; an interval of 2 s gives 0.5,
            // which is raised to 1.
            weapon.AttackProgress += std::max(1.0f, 1 / attack->AttackInterval());
            if (weapon.AttackStatus == WeaponAttackStatus::StartAttack && weapon.AttackProgress >= hitShare * length)
                weapon.AttackStatus = WeaponAttackStatus::MakeDamage;
            // Progress is left below `length` after each pass, which keeps the next sample inside
            // the pose table.
            if (weapon.AttackProgress >= length) {
                weapon.AttackStatus = WeaponAttackStatus::Waiting;
                weapon.AttackProgress = 0;
            }
        });
}

// Runs inside a parallel loop, so it queues commands instead of changing the target. The buff
// comes from the weapon and the damage from the wielder's AttackData; either may be absent without
// stopping the other.
void HitTarget(World& world, Entity weapon, Entity owner, Vec3 origin)
{
    const auto* action = world.Find<AttackAction>(owner);
    if (!action)
        return;
    if (const auto* buffs = world.Find<AttackBuffData>(weapon))
        world.Commands().Append(buffs->BuffEntity, ActingOnEntityBuffer{.Creator = weapon, .Value = action->Target});
    if (const auto* attack = world.Find<AttackData>(owner))
        world.Commands().Append(action->Target, MeleeHit(world, owner, *attack, origin));
}

} // namespace

void WeaponSystem::SwingMachetes(World& world)
{
    // With a share of 0, the first pass that finds StartAttack already sets MakeDamage.
    constexpr float HitsAtOnce = 0;
    const std::vector<Vec3>& rotations = ReadOnlySpriteData::MacheteAttackRotationArray;
    Animate<MacheteData>(world, rotations.size(), HitsAtOnce,
                         [&](const WeaponData& weapon, const HandleData& hand, size_t sample) {
                             return WeaponPose::Turned(weapon, hand, rotations.at(sample).z);
                         });
}

void WeaponSystem::ThrustSpears(World& world)
{
    // With 10 samples, the hit falls due when progress reaches 5.
    constexpr float HitsHalfway = 0.5f;
    const std::vector<Vec3>& shifts = ReadOnlySpriteData::SpearAttackPositionArray;
    const std::vector<Vec3>& rotations = ReadOnlySpriteData::SpearAttackRotationArray;
    // The rotations set the number of samples, so `shifts` needs at least as many entries, or `at`
    // throws.
    Animate<SpearData>(world, rotations.size(), HitsHalfway,
                       [&](const WeaponData& weapon, const HandleData& hand, size_t sample) {
                           return WeaponPose::Shifted(weapon, hand, shifts.at(sample), rotations.at(sample));
                       });
}

void WeaponSystem::StrikeInMelee(World& world)
{
    auto& particles = world.System<SpriteSheetParticleSystem>().GetCreateParticleNativeQueue();
    world.Query<WeaponData, const WorldTransform>().Any<MacheteData, SpearData>().ForEachParallel(
        [&](Entity entity, WeaponData& weapon, const WorldTransform& transform) {
            if (weapon.AttackStatus != WeaponAttackStatus::MakeDamage)
                return;
            weapon.AttackStatus = WeaponAttackStatus::Attacked;
            HitTarget(world, entity, weapon.Parent, transform.Position());

            using enum SpriteSheetParticleValue;
            // The spear's particle hangs on the weapon, the machete's on its wielder. Either is
            // pushed even if HitTarget found no AttackAction.
            if (weapon.Type == WeaponType::Spear)
                particles.Push({.Id = LanceElectric, .Position = SpearParticleOffset, .Parent = entity});
            else
                particles.Push({.Id = MacheteWeaponAttack, .Position = StrikeParticleOffset, .Parent = weapon.Parent});
        });
}

} // namespace Gloamrun
