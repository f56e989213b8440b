#include "battle/combat/BuffStates.h"
#include "battle/combat/BuffSystems.h"
#include "battle/core/UnitComponents.h"

namespace Gloamrun {
namespace {

FixValue& ModifierOf(SpeedData& speed)
{
    return speed.FixValue;
}

FixValue& ModifierOf(AttackData& attack)
{
    return attack.AttackIntervalFixValue;
}

enum class Effect { Adds, Subtracts };

// Changes a stat while the buff lasts. The change is taken back from the state's copy, not from the buff, which others
// may have overwritten meanwhile.
template <class Buff, class State, class Stat>
void ModifyWhileBuffed(World& world, Effect effect)
{
    const auto change = [effect](FixValue value) { return effect == Effect::Adds ? value : FixValue{} - value; };

    world.Query<Stat, const Buff>().template None<State, BuffCreator>().ForEachParallel(
        [&](Entity unit, Stat& stat, const Buff& buff) {
            ModifierOf(stat) += change(buff.FixValue);
            world.Commands().Add(unit, State{buff.FixValue});
        });
    world.Query<Stat, const State>().template None<Buff, BuffCreator>().ForEachParallel(
        [&](Entity unit, Stat& stat, const State& state) {
            ModifierOf(stat) -= change(state.FixValue);
            world.Commands().Remove<State>(unit);
        });
}

} // namespace

void SlowDownBuffSystem::UpdateBuff(World& world)
{
    ModifyWhileBuffed<SlowDown, SlowDownState, SpeedData>(world, Effect::Subtracts);
}

void SprintBuffSystem::UpdateBuff(World& world)
{
    ModifyWhileBuffed<Sprint, SprintState, SpeedData>(world, Effect::Adds);

    // Unlike the other two, a sprint follows a new value while it runs.
    world.Query<SpeedData, SprintState, const Sprint>().ForEachParallel(
        [](SpeedData& speed, SprintState& state, const Sprint& sprint) {
            if (sprint.FixValue == state.FixValue)
                return;
            speed.FixValue += sprint.FixValue - state.FixValue;
            state.FixValue = sprint.FixValue;
        });
}

void AdjustAttackIntervalBuffSystem::UpdateBuff(World& world)
{
    ModifyWhileBuffed<AdjustAttackInterval, AdjustAttackIntervalState, AttackData>(world, Effect::Adds);
}

} // namespace Gloamrun
