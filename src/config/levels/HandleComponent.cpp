#include "config/levels/HandleComponent.h"

#include "battle/ai/Evaluators.h"
#include "battle/combat/Buffs.h"
#include "battle/core/DamageComponents.h"
#include "battle/core/UnitComponents.h"
#include "config/UnitLogicType.h"
#include "engine/data/Fields.h"
#include "engine/entities/EntityStore.h"
#include "render/particles/CreateParticleEvent.h"
#include "render/particles/DOTSParticleType.h"
#include "render/sprites/SpriteComponents.h"
#include "units/specials/TransportCarrier.h"

namespace Gloamrun {

namespace {

// Names a behaviour path of the level's map.
struct CustomBehaviorSceneObject {
    std::string Key;
    FIELDS(Key)

    // Null when the map has no such path.
    Entity FindPathEntity() const
    {
        // TODO(wire): the entity of the first loaded CustomBehavior whose object is named Key.
        return {};
    }

    void Deploy(Entity /*unit*/, UnitLogicType /*logic*/) const
    {
        // TODO(wire): that CustomBehavior's DeployBehavior(unit, logic), if there is one.
    }
};

void CreateParticleNow(const CreateParticleEvent& /*request*/)
{
    // TODO(wire): SpriteSheetParticleSystem::CreateParticle, the immediate form.
}

template <class T>
struct ComponentDataBase : ComponentData {
    T Value{};
    FIELDS(Value)

    void Add(EntityStore& entities, Entity entity) const override { entities.Add(entity, Value); }
    void Remove(EntityStore& entities, Entity entity) const override { entities.Remove<T>(entity); }
};

template <class T>
struct BufferElementDataBase : ComponentData {
    T Value{};
    FIELDS(Value)

    void Add(EntityStore& entities, Entity entity) const override { entities.Append(entity, Value); }
    void Remove(EntityStore& entities, Entity entity) const override { entities.Remove<Buffer<T>>(entity); }
};

struct TransportCarrierComponentData : ComponentDataBase<TransportCarrier> {
    CustomBehaviorSceneObject CustomBehavior;
    FIELDS_AFTER(ComponentDataBase, CustomBehavior)

    void Add(EntityStore& entities, Entity entity) const override
    {
        if (const Entity path = CustomBehavior.FindPathEntity())
            entities.Add(entity, Value).PathEntity = path;
    }
};

// Shows a particle on top of the entity's sprite.
struct GoalEffectComponentData : ComponentData {
    DOTSParticleType ParticleType{};
    std::string EffectName;
    float ZOffset = 0;
    FIELDS(ParticleType, EffectName, ZOffset)

    void Add(EntityStore& entities, Entity entity) const override
    {
        const auto particle = ParseEnum<SpriteSheetParticleValue>(EffectName);
        const SpriteUv* sprite = entities.Find<SpriteUv>(entity);
        if (particle && sprite)
            CreateParticleNow({.Id = *particle, .Position = {0, sprite->QuadScale.y, ZOffset}, .Parent = entity});
    }
};

struct DestroyEntityComponentData : ComponentData {
    void Add(EntityStore& entities, Entity entity) const override { entities.Destroy(entity); }
};

struct DeployBehaviorEvaluateComponentData : ComponentData {
    CustomBehaviorSceneObject CustomBehavior;
    Gloamrun::UnitLogicType UnitLogicType{};
    FIELDS(CustomBehavior, UnitLogicType)

    void Add(EntityStore&, Entity entity) const override { CustomBehavior.Deploy(entity, UnitLogicType); }
};

using AttackEvaluateComponentData = ComponentDataBase<AttackEvaluate>;
using HpDataComponentData = ComponentDataBase<HPData>;
using LockHpComponentData = ComponentDataBase<LockHp>;
using SpeedDataComponentData = ComponentDataBase<SpeedData>;
using SlowDownComponentData = ComponentDataBase<SlowDown>;
using TeamIdComponentData = ComponentDataBase<TeamId>;
using DamageEventBufferElementData = BufferElementDataBase<DamageEvent>;

} // namespace

REGISTER_TYPES(AttackEvaluateComponentData, HpDataComponentData, LockHpComponentData, SpeedDataComponentData,
               SlowDownComponentData, TeamIdComponentData, TransportCarrierComponentData, DamageEventBufferElementData,
               GoalEffectComponentData, DestroyEntityComponentData, DeployBehaviorEvaluateComponentData);

void HandleComponent::Invoke(EntityStore& entities, Entity entity) const
{
    if (!ComponentData || !entities.Exists(entity))
        return;
    switch (HandleType) {
    case HandleType::Add:
        return ComponentData->Add(entities, entity);
    case HandleType::Remove:
        return ComponentData->Remove(entities, entity);
    }
    throw std::out_of_range("HandleType");
}

} // namespace Gloamrun
