/*
 * Turns placed props and effects into battle entities that can be drawn. A prop is looked up in
 * the `StaticUnitDatabase`, gets its components from that config and the script's fields, is bound
 * to its goals and ends in `HandleConvert`, where a derived kind builds on what is there. If the
 * lookup fails, none of this is added. An effect shares just the blank sprite and finds its
 * particle by name.
 */
#include "levels/conversion/DeployStaticUnit.h"

#include "battle/core/DamageComponents.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/MapComponents.h"
#include "battle/core/UnitComponents.h"
#include "config/ConfigComponent.h"
#include "config/sprites/SpriteSheetDatabase.h"
#include "config/units/StaticUnitDatabase.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "engine/scene/Binding.h"
#include "framework/core/Log.h"
#include "game/Game.h"
#include "render/particles/SpriteSheetParticleSystem.h"
#include "render/sprites/ReadOnlySpriteData.h"
#include "render/sprites/SpriteComponents.h"
#include "render/sprites/SpriteSheetAnimationSystem.h"

namespace Gloamrun {

REGISTER_TYPES(DeployStaticUnit, DeployEffect);

namespace {

constexpr Vec2 BottomCenter{0.5f, 0};

void AddBlankSprite(World& world, Entity entity)
{
    world.AddAll<StaticUnit, SpriteUv, SpriteMatrix>(entity);
    world.Add(entity, SpriteColor{.Value = Constant::White});
}

void AddEffectOnDestroy(World& world, Entity entity, const EffectDeployConfig& effect, bool isMirrored)
{
    // An id of -1 stands for no particle, and the entity then gets no component.
    if (const int id = effect.GetParticleId(); id != -1)
        world.Add(entity,
                  EffectOnDestroyData{effect.ParticleType, id, isMirrored ? -effect.PosOffset : effect.PosOffset});
}

} // namespace

void AddPropSprite(World& world, Entity entity, const StaticUnitDataConfig& config)
{
    AddBlankSprite(world, entity);
    world.Add<SpriteTransform>(entity);
    // Replaces the default UV of the blank sprite, so it must come after it. The scale loses its
    // sign: (-1, 1) becomes (1, 1).
    world.Add(entity, SpriteUv{config.UvScaleData.Uvs, glm::abs(config.UvScaleData.Scale)});
    if (!config.SpriteSheetAnimator.empty()) {
        SpriteSheetAnimationSystem::AddSpriteSheetAnimatorComponent(
            world, entity, Game::Config->Get<SpriteSheetDatabase>()->FindAnimator(config.SpriteSheetAnimator));
    }
}

const std::string& DeployStaticUnit::Guid() const
{
    return AssetGuid.empty() ? Object().Name : AssetGuid;
}

const StaticUnitDataConfig* DeployStaticUnit::FindConfig(const StaticUnitDatabase& props) const
{
    return AssetType.empty() ? props.FindStaticUnit(Guid()) : props.FindStaticUnit(AssetType, Guid());
}

void DeployStaticUnit::Convert(Entity entity, World& world)
{
    const StaticUnitDatabase& props = *Game::Config->Get<StaticUnitDatabase>();
    // An unknown type ends quietly, while a known type without the prop is logged below.
    if (!AssetType.empty() && !props.GetFolderConfig().Find(AssetType))
        return;
    const StaticUnitDataConfig* config = FindConfig(props);
    if (!config) {
        Log::Error("{} {} {}为空", AssetType, Guid(), Object().Name);
        return;
    }

    AddPropSprite(world, entity, *config);
    // Replaces the position that the entity was made with, to add the depth: y = 10 with a
    // `ZOffset` of 2 gives a z of 12 * `YRatio`.
    world.Add(entity, PositionData{WithDepth(Object().Position(), ZOffset)});
    world.Add(entity, HPData{Value(static_cast<float>(config->Hp))});
    world.Add(entity, BoundsData{.BoundsType = BoundsType::Box, .Size = Bounds, .Pivot = BottomCenter});
    world.Add(entity, Gloamrun::TeamId{TeamId});
    if (config->EffectOnDestroy)
        AddEffectOnDestroy(world, entity, *config->EffectOnDestroy, Object().LocalScale().x <= 0);
    // Compares addresses, so the prop must be the very record found under "Wall", not just one
    // with the same guid.
    if (!IgnoreInWallHushMash && props.FindStaticUnit("Wall", Guid()) == config)
        world.Add<Wall>(entity);
    AddToGoal(entity, world);
    // Comes last because an override may change what was added above, as a door does with its
    // position, bounds and destroy effect.
    HandleConvert(entity, world, *config);
}

// Only a prop that counts for a goal gets a damage buffer here; a door adds its own in any case.
void DeployStaticUnit::AddToGoal(Entity entity, World& world) const
{
    if (InvokeAddToGoal(entity))
        world.Add<Buffer<DamageEvent>>(entity);
}

// A broken guid that is not in the dictionary adds no `BrokenData`. An override replaces this step
// unless it calls it.
void DeployStaticUnit::HandleConvert(Entity entity, World& world, const StaticUnitDataConfig& config)
{
    const auto broken = ReadOnlySpriteData::StaticUnitGuidDic.find(config.BrokenStaticUnitGuid);
    if (broken != ReadOnlySpriteData::StaticUnitGuidDic.end())
        world.Add(entity, BrokenData{broken->second});
}

void DeployEffect::Convert(Entity entity, World& world)
{
    AddBlankSprite(world, entity);
    world.AddAll<ParticleData, ScaleData>(entity);
    world.Add(entity, PositionData{WithDepth(Object().Position(), ZOffset)});
    // The default `ParticleData` is already in place, so an unknown name is logged and leaves the
    // entity with that.
    if (const auto particle = ParseEnum<SpriteSheetParticleValue>(EffectName))
        world.Add(entity, SpriteSheetParticleSystem::GetParticleData(static_cast<int>(*particle)));
    else
        Log::Error("没有找到特效{}", EffectName);
}

} // namespace Gloamrun
