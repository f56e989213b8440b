#include "config/levels/HandleComponent.h"

#include "battle/ai/Evaluators.h"
#include "battle/combat/Buffs.h"
#include "battle/core/DamageComponents.h"
#include "battle/core/UnitComponents.h"
#include "config/UnitLogicType.h"
#include "engine/data/Fields.h"
#include "engine/entities/World.h"
#include "render/particles/DOTSParticleType.h"
#include "render/particles/SpriteSheetParticleSystem.h"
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
    void Remove(World& world, Entity entity) const override { world.Remove<Buffer<T>>(entity); }
};

struct TransportCarrierComponentData : ComponentDataBase<TransportCarrier> {
    CustomBehaviorSceneObject CustomBehavior;
    FIELDS_AFTER(ComponentDataBase, CustomBehavior)

    void Add(World& world, Entity entity) const override
    {
        if (const Entity path = CustomBehavior.FindPathEntity())
            world.Add(entity, Value).PathEntity = path;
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
        const auto particle = ParseEnum<SpriteSheetParticleValue>(EffectName);
        const SpriteUv* sprite = world.Find<SpriteUv>(entity);
        if (particle && sprite)
            SpriteSheetParticleSystem::CreateParticle(
                world, {.Id = *particle, .Position = {0, sprite->QuadScale.y, ZOffset}, .Parent = entity});
    }
};

struct DestroyEntityComponentData : ComponentData {
    void Add(World& world, Entity entity) const override { world.Destroy(entity); }
};

struct DeployBehaviorEvaluateComponentData : ComponentData {
    CustomBehaviorSceneObject CustomBehavior;
    Gloamrun::UnitLogicType UnitLogicType{};
    FIELDS(CustomBehavior, UnitLogicType)

    void Add(World&, Entity entity) const override { CustomBehavior.Deploy(entity, UnitLogicType); }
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

void HandleComponent::Invoke(World& world, Entity entity) const
{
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
