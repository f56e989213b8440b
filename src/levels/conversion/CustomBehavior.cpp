/*
 * Converts the steps of a path into entities that know their neighbours, and sets units on such a
 * path. A step gets its type and the one data component that goes with it, in which `Linked` fills
 * in the neighbours. Links go through `PrimaryEntity`, so steps can convert in any order and may
 * form a ring.
 */
#include "levels/conversion/CustomBehavior.h"

#include "battle/ai/Evaluators.h"
#include "engine/entities/World.h"
#include "engine/scene/Binding.h"

namespace Gloamrun {

REGISTER_TYPES(CustomBehavior, BehaviorChain);

namespace {

// Takes any step data with these four members. A missing neighbour leaves its two members as they
// were passed in. Positions are copied now, so moving a neighbour's object later does not change
// them.
template <class StepData>
StepData Linked(StepData data, const CustomBehavior& step)
{
    if (const CustomBehavior* next = step.NextBehavior.Get()) {
        data.NextBehavior = EntityConverter::PrimaryEntity(next);
        data.NextPoint = next->Object().Position();
    }
    if (const CustomBehavior* last = step.LastBehavior.Get()) {
        data.LastBehavior = EntityConverter::PrimaryEntity(last);
        data.LastPoint = last->Object().Position();
    }
    return data;
}

} // namespace

void CustomBehavior::Convert(Engine::Entity entity, World& world)
{
    Entity = entity;
    world.Add(entity, BehaviorTypeData{BehaviorType});
    switch (BehaviorType) {
    case BehaviorType::Idle:
        world.Add(entity, Linked(IdleBehaviorData{.Time = IdleBehaviorParam.Time}, *this));
        return;
    case BehaviorType::Chat:
        world.Add(entity, Linked(ChatBehaviorData{.Content = ChatBehaviorParam.Content}, *this));
        return;
    case BehaviorType::ForceTranslation:
        world.Add(entity, Linked(ForceTranslationBehaviorData{}, *this));
        return;
    case BehaviorType::Exit:
        world.Add(entity, Linked(ExitBehaviorData{}, *this));
        return;
    }
    // Reached only by a value outside the four cases, since each of those returns.
    throw std::out_of_range("BehaviorType");
}

// Standing needs an `IdleEvaluate` on the unit and otherwise does nothing. Any logic but these
// three leaves the unit unchanged.
void CustomBehavior::DeployBehavior(World& world, Engine::Entity unit, UnitLogicType logic) const
{
    if (logic == UnitLogicType::Stand) {
        if (auto* idle = world.Find<IdleEvaluate>(unit))
            idle->IsJustStand = true;
    } else if (logic == UnitLogicType::Patrol || logic == UnitLogicType::Follow) {
        world.Add(unit, BehaviorEvaluate{.BehaviorElementEntity = EntityConverter::PrimaryEntity(this),
                                         .BehaviorPos = Object().Position(),
                                         .CurrentBehaviorType = BehaviorType,
                                         .IsPatrol = logic == UnitLogicType::Patrol});
    }
}

void BehaviorChain::Convert(Entity entity, World& world)
{
    world.Add<BehaviorChainData>(entity);
}

template <class T>
T* SceneObjectBase<T>::Value() const
{
    for (T* script : SceneObject::FindAllOfType<T>()) {
        if (script->Object().Name == Key)
            return script;
    }
    return nullptr;
}

// The body of `Value` is visible only here, so another script type needs its own line or it will
// not link.
template struct SceneObjectBase<CustomBehavior>;

} // namespace Gloamrun
