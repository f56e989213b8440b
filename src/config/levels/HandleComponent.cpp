/*
 * Defines the kinds of change that a goal result can make to an entity, and applies them. Data
 * picks a kind by its registered name, and `Invoke` calls that object's `Add` or `Remove`. Plain
 * components and buffer elements share two templates, while kinds that need a scene object, a
 * sprite or the entity's destruction have their own `Add`.
 */
#include "config/levels/HandleComponent.h"

#include "battle/ai/Evaluators.h"
#include "battle/combat/Buffs.h"
#include "battle/core/DamageComponents.h"
#include "battle/core/UnitComponents.h"
#include "config/UnitLogicType.h"
#include "engine/data/Fields.h"
#include "engine/entities/World.h"
#include "levels/conversion/CustomBehavior.h"
#include "render/particles/DOTSParticleType.h"
#include "render/particles/SpriteSheetParticleSystem.h"
#include "render/sprites/SpriteComponents.h"
#include "units/specials/TransportCarrier.h"

namespace Gloamrun {

namespace {

// Adds a copy of the configured value; removal goes by type alone and ignores `Value`.
template <class T>
struct ComponentDataBase : ComponentData {
    T Value{};
    FIELDS(Value)

    void Add(World& world, Entity entity) const override { world.Add(entity, Value); }
    void Remove(World& world, Entity entity) const override { world.Remove<T>(entity); }
};

template <class T>
struct BufferElementDataBase : ComponentData {
    T Value{};
    FIELDS(Value)

    void Add(World& world, Entity entity) const override { world.Append(entity, Value); }
    // Takes off the whole buffer, including elements that others appended, not just the one that
    // `Add` put there.
    void Remove(World& world, Entity entity) const override { world.Remove<Buffer<T>>(entity); }
};

// The path entity exists only in the running world, so it is written to the added component and
// not to the configured `Value`. Without a path entity nothing is added.
struct TransportCarrierComponentData : ComponentDataBase<TransportCarrier> {
    CustomBehaviorSceneObject CustomBehavior;
    FIELDS_AFTER(ComponentDataBase, CustomBehavior)

    void Add(World& world, Entity entity) const override
    {
        if (const auto* path = CustomBehavior.Value(); path && path->Entity)
            world.Add(entity, Value).PathEntity = path->Entity;
    }
};

// Shows a particle on top of the entity's sprite.
struct GoalEffectComponentData : ComponentData {
    DOTSParticleType ParticleType{};
    std::string EffectName;
    float ZOffset = 0;
    FIELDS(ParticleType, EffectName, ZOffset)

    void Add(World& world, Entity entity) const override
    {
        // The effect is stored as text, so a name that matches no particle shows nothing, as does
        // an entity without a sprite.
        const auto particle = ParseEnum<SpriteSheetParticleValue>(EffectName);
        const SpriteUv* sprite = world.Find<SpriteUv>(entity);
        if (particle && sprite)
            SpriteSheetParticleSystem::CreateParticle(
                world, {.Id = *particle, .Position = {0, sprite->QuadScale.y, ZOffset}, .Parent = entity});
    }
};

// `Remove` stays the empty one of the base, since a destroyed entity cannot be brought back.
struct DestroyEntityComponentData : ComponentData {
    void Add(World& world, Entity entity) const override { world.Destroy(entity); }
};

struct DeployBehaviorEvaluateComponentData : ComponentData {
    CustomBehaviorSceneObject CustomBehavior;
    Gloamrun::UnitLogicType UnitLogicType{};
    FIELDS(CustomBehavior, UnitLogicType)

    void Add(World& world, Entity entity) const override
    {
        if (const auto* path = CustomBehavior.Value())
            path->DeployBehavior(world, entity, UnitLogicType);
    }
};

using AttackEvaluateComponentData = ComponentDataBase<AttackEvaluate>;
using HpDataComponentData = ComponentDataBase<HPData>;
using LockHpComponentData = ComponentDataBase<LockHp>;
using SpeedDataComponentData = ComponentDataBase<SpeedData>;
using SlowDownComponentData = ComponentDataBase<SlowDown>;
using TeamIdComponentData = ComponentDataBase<TeamId>;
using DamageEventBufferElementData = BufferElementDataBase<DamageEvent>;

} // namespace

// These names are what data refers to, so renaming an alias or a struct here breaks existing data.
// A new kind has to be added to the list before data can use it.
REGISTER_TYPES(AttackEvaluateComponentData, HpDataComponentData, LockHpComponentData, SpeedDataComponentData,
               SlowDownComponentData, TeamIdComponentData, TransportCarrierComponentData, DamageEventBufferElementData,
               GoalEffectComponentData, DestroyEntityComponentData, DeployBehaviorEvaluateComponentData);

void HandleComponent::Invoke(World& world, Entity entity) const
{
    // An earlier result may already have destroyed the entity, for instance through
    // `DestroyEntityComponentData`.
    if (!ComponentData || !world.Exists(entity))
        return;
    switch (HandleType) {
    case HandleType::Add:
        return ComponentData->Add(world, entity);
    case HandleType::Remove:
        return ComponentData->Remove(world, entity);
    }
    throw std::out_of_range("HandleType");
}

} // namespace Gloamrun
