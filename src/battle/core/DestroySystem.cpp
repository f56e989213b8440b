/*
 * Removes entities whose time has run out or that carry `DestroyTag`, and sees to what they leave
 * behind. `Update` first counts down the timers, then plays effects, leaves remains and finally
 * orders the tagged entities destroyed. The queries only read and record, while creating, removing
 * and unlinking go through the command buffer.
 */
#include "battle/core/DestroySystem.h"

#include "battle/combat/WeaponComponents.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/TimeSystem.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "game/EntityComponent.h"
#include "render/particles/SpriteSheetParticleSystem.h"
#include "render/sprites/ReadOnlySpriteData.h"
#include "render/sprites/SpriteComponents.h"

namespace Gloamrun {
namespace {

constexpr Vec3 InFront{0, 0, -0.01f};

void DestroyExpired(World& world)
{
    const float deltaTime = TimeSystem::DeltaTime();
    world.Query<SetDestroy>().ForEachParallel([&](Entity entity, SetDestroy& timer) {
        timer.RemainTime -= deltaTime;
        // An expired entity is destroyed directly and does not receive a `DestroyTag`.
        if (timer.RemainTime <= 0)
            world.Commands().Destroy(entity);
    });
}

// A unit shows its effect when it dies, not when its body is removed.
void PlayEffects(World& world)
{
    auto& particles = world.System<SpriteSheetParticleSystem>().GetCreateParticleNativeQueue();
    world.Query<const EffectOnDestroyData, const WorldTransform>().Any<DestroyTag, Dead>().ForEachParallel(
        [&](Entity entity, const EffectOnDestroyData& effect, const WorldTransform& transform) {
            particles.Push({.Id = static_cast<SpriteSheetParticleValue>(effect.ParticleId),
                            .Position = transform.Position() + effect.PositionOffset + InFront});
            // With its effect removed, a unit that played it on death does not play it again when
            // its body is tagged for destruction.
            world.Commands().Remove<EffectOnDestroyData>(entity);
        });
}

void LeaveRemains(World& world)
{
    world
        .Query<const BrokenData, const SpriteTransform, const SpriteColor, const WorldTransform, const RotationData,
               const ScaleData>()
        .All<DestroyTag>()
        .ForEach([&world](const BrokenData& broken, const SpriteTransform& offsets, const SpriteColor& color,
                          const WorldTransform& transform, const RotationData& rotation, const ScaleData& scale) {
            const auto& sprites = ReadOnlySpriteData::StaticUnitSpriteUvScaleHashMap;
            const auto sprite = sprites.find(broken.BrokenId);
            // An id without a static sprite leaves no remains.
            if (sprite == sprites.end())
                return;
            // Creating an entity has to wait until the query is over. The closure holds copies of
            // the components, because the original may be gone by the time it runs.
            world.Commands().Defer([=, uv = SpriteUv::Of(sprite->second)](World& world) {
                const Entity remains = EntityComponent::CreateStaticUnit(world);
                world.Add(remains, uv);
                world.Add(remains, offsets);
                world.Add(remains, color);
                world.Add(remains, PositionData{transform.Position()});
                world.Add(remains, rotation);
                world.Add(remains, scale);
            });
        });
}

// An owner who has been armed anew keeps the new weapon.
void Unlink(World& world, Entity owner, Entity weapon)
{
    const auto* weapons = world.Find<LinkWeaponData>(owner);
    // Either hand counts. If neither holds this weapon, the link belongs to newer weapons and
    // stays.
    if (weapons && (weapons->WeaponEntity == weapon || weapons->SecondaryWeaponEntity == weapon))
        world.Remove<LinkWeaponData>(owner);
}

void DestroyTagged(World& world)
{
    world.Query<>().All<DestroyTag>().ForEachParallel([&world](Entity entity) {
        world.Commands().Destroy(entity);
        // The owner is read now, while the weapon still exists. Later the weapon's handle serves
        // only for comparison with the owner's link.
        if (const auto* weapon = world.Find<WeaponData>(entity))
            world.Commands().Defer([entity, owner = weapon->Parent](World& world) { Unlink(world, owner, entity); });
    });
}

} // namespace

void DestroySystem::Update(World& world)
{
    DestroyExpired(world);
    PlayEffects(world);
    LeaveRemains(world);
    // This comes last, so that effects and remains are recorded before the destruction of the
    // entities they are taken from.
    DestroyTagged(world);
}

} // namespace Gloamrun
