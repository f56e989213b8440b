/*
 * Keeps stunned units in their idle pose and ties a restrained victim to the wielder of the weapon
 * that holds it. While `SOTRestraint` lasts, the victim is shocked and the wielder stunned. Each
 * side carries a component that names the other, so the hold can be undone from whichever side is
 * left.
 */
#include "battle/combat/BuffStates.h"
#include "battle/combat/BuffSystems.h"
#include "battle/combat/WeaponComponents.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/UnitComponents.h"
#include "units/specials/MixData.h"

namespace Gloamrun {
namespace {

// On the wielder of a restraining weapon. A victim that is destroyed outright takes its own state with it.
struct Restraining {
    Entity Victim;
};

void BeginRestraints(World& world)
{
    CommandBuffer& commands = world.Commands();
    world.Query<const SOTRestraint>().None<SOTRestraintState, BuffCreator>().ForEachParallel(
        [&](Entity victim, const SOTRestraint& restraint) {
            if (const auto* weapon = world.Find<WeaponData>(restraint.Creator)) {
                // Endless, as is the shock below, because the time of the restraint alone decides;
                // `UndoRestraints` takes both away.
                commands.Add(weapon->Parent, Dizziness{.Time = EndlessBuffTime, .Creator = victim});
                commands.Add(weapon->Parent, Restraining{victim});
                commands.Add(victim, SOTRestraintState{weapon->Parent});
            }
            // Given even if the weapon is already gone; `BreakRestraints` then removes it again.
            commands.Add(victim, ElectricShock{.Creator = victim,
                                               .Time = EndlessBuffTime,
                                               .Atk = restraint.ElectricShockDamage,
                                               .AttackInterval = restraint.ElectricShockAttackInterval});
        });
}

void BreakRestraints(World& world)
{
    world.Query<const SOTRestraint>().None<BuffCreator>().ForEachParallel(
        [&](Entity victim, const SOTRestraint& restraint) {
            // Without the weapon there may be no state for `UndoRestraints` to find, so the shock
            // is removed here too. For a dead victim, ending the restraint is enough.
            if (!world.Has<WeaponData>(restraint.Creator))
                world.Commands().Remove<SOTRestraint, ElectricShock>(victim);
            else if (world.Has<Dead>(victim))
                world.Commands().Remove<SOTRestraint>(victim);
        });
}

void UndoRestraints(World& world)
{
    CommandBuffer& commands = world.Commands();
    // A state without its restraint means that the hold is over, whether it ran out or was broken.
    world.Query<const SOTRestraintState>().None<SOTRestraint, BuffCreator>().ForEachParallel(
        [&](Entity victim, const SOTRestraintState& state) {
            commands.Remove<Dizziness, Restraining>(state.LinkEntity);
            commands.Remove<ElectricShock, SOTRestraintState>(victim);
        });
    world.Query<const Restraining>().ForEachParallel([&](Entity wielder, const Restraining& hold) {
        if (!world.Exists(hold.Victim))
            commands.Remove<Dizziness, Restraining>(wielder);
    });
}

} // namespace

// The systems that walk, push, attack and move weapons pass over the stunned themselves.
void DizzinessBuffSystem::UpdateBuff(World& world)
{
    // Units in `MixLoadingState` are left out so that their animation is not overridden.
    world.Query<UnitData>().All<Dizziness>().None<MixLoadingState>().ForEachParallel(
        [](UnitData& unit) { unit.SwitchAnim(UnitAnimType::Idle); });
}

void SOTRestraintBuffSystem::UpdateBuff(World& world)
{
    BeginRestraints(world);
    BreakRestraints(world);
    UndoRestraints(world);
}

} // namespace Gloamrun
