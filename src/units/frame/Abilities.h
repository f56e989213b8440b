#pragma once

#include "battle/combat/Buffs.h"
#include "battle/core/DamageComponents.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/UnitComponents.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "render/particles/SpriteSheetParticleSystem.h"

// The steps of which the abilities of special units and bosses are made. Any job may take them, and what they do to
// other entities happens at the end of the frame.
namespace Gloamrun::Abilities {

using Particle = SpriteSheetParticleValue;

// Calls `prepare(entity, components...)` once for each entity of the query, and tags it as seen.
template <class InitState, class Query, class Prepare>
void OnFirstSight(World& world, Query query, const Prepare& prepare)
{
    query.template None<InitState>().ForEach([&](
        QueryRow row, auto&... components) requires std::invocable<Prepare, QueryRow, decltype(components)...> {
        world.Commands().Add<InitState>(row.Entity);
        prepare(row, components...);
    });
}

// Counts the timer up, and starts it over when it has reached the interval.
inline bool Elapses(float& timer, float interval, float deltaTime)
{
    timer += deltaTime;
    if (timer < interval)
        return false;
    timer = 0;
    return true;
}

inline bool Succeeds(float chance, JobRandom& random)
{
    return chance >= random.NextFloat();
}

// These replace what the target has of their kind.
void Slow(World& world, Entity target, Entity creator, float ratio, float seconds);
void Ignite(World& world, Entity target, Entity creator, float atk, float interval, float seconds);
// The unit stuns itself, so that it neither walks nor attacks of its own accord.
void StandStill(World& world, Entity unit, float seconds = EndlessBuffTime);

// The unit dies without a blow.
void Perish(World& world, Entity unit, HPData& health, UnitData& data);

void ShowParticle(World& world, const CreateParticleEvent& request);

// A particle that is more than a picture: it carries the components.
template <class... Components>
void SpawnParticleWith(World& world, const CreateParticleEvent& request, const Components&... components)
{
    world.Commands().Defer([=](World& world) {
        if (const Entity particle = SpriteSheetParticleSystem::CreateParticle(world, request))
            (world.Add(particle, components), ...);
    });
}

// An entity of the components that stands at a position, with a particle that follows it and ends with it.
template <class... Components>
Entity CreateEffect(World& world, Vec3 position, CreateParticleEvent picture, const Components&... components)
{
    picture.Parent = world.Create(PositionData{position}, WorldTransform::At(position), components...);
    SpriteSheetParticleSystem::CreateParticle(world, picture);
    return picture.Parent;
}

// The same from a job, since `CreateEffect` acts at once.
template <class... Components>
void SpawnEffect(World& world, Vec3 position, const CreateParticleEvent& picture, const Components&... components)
{
    world.Commands().Defer([=](World& world) { CreateEffect(world, position, picture, components...); });
}

} // namespace Gloamrun::Abilities
