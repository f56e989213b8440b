/*
 * Turns requests into particle entities and advances those that exist. Each way of asking for a
 * known id ends in MakeParticle, which copies the template from the shared ParticleDataArray and
 * attaches the parent. An update drains the queue into deferred spawns and, alongside, animates
 * the particles and then removes those whose parent is gone. Both sides change the set of entities
 * only through commands. The templates and baked frames must be filled before the first particle
 * is made.
 */
#include "render/particles/SpriteSheetParticleSystem.h"

#include "battle/core/TimeSystem.h"
#include "config/Constant.h"
#include "config/sprites/DOTSParticleDatabase.h"
#include "engine/entities/Jobs.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "render/particles/ReadOnlyParticleData.h"
#include "render/sprites/SpriteComponents.h"

namespace Gloamrun {
namespace {

constexpr float Endless = -1;

bool IsKnown(int id)
{
    return id >= 0 && id < std::ssize(SpriteSheetParticleSystem::ParticleDataArray);
}

// Needs a known id, as GetParticleData throws otherwise; both CreateParticle overloads test it
// first. The template is copied, so a custom lifetime touches this particle alone.
void MakeParticle(World& world, Entity entity, const CreateParticleEvent& request)
{
    SpriteSheetParticleData particle = SpriteSheetParticleSystem::GetParticleData(static_cast<int>(request.Id));
    if (request.UseCustomLifeTime)
        particle.LifeTime = request.LifeTime;
    world.Add(entity, particle);
    world.Add(entity, PositionData{request.Position});
    world.Add(entity, ScaleData{request.Scale});
    world.Add(entity, SpriteColor{Constant::White});
    world.AddAll<ParticleData, RotationData, WorldTransform, SpriteUv, SpriteMatrix>(entity);
    SpriteSheetParticleSystem::HandleEntityPrefabParticle(world, request.Parent, entity);
}

int FrameAt(const SpriteSheetParticleData& particle)
{
    const float frameCount = static_cast<float>(particle.MaxFrame);
    const float elapsed = particle.CurrentTime / particle.Interval;
    const float frame = particle.Loop ? std::fmod(elapsed, frameCount) : elapsed;
    return static_cast<int>(std::min(std::max(0.0f, frame), frameCount - 1));
}

void Animate(World& world)
{
    const float deltaTime = TimeSystem::DeltaTime();
    world.Query<SpriteSheetParticleData, SpriteUv, SpriteColor>().ForEachParallel(
        [&](Entity entity, SpriteSheetParticleData& particle, SpriteUv& uv, SpriteColor& color) {
            particle.CurrentTime += deltaTime;
            // Fails only for a particle without frames, since FrameAt otherwise stays below
            // MaxFrame. With a MaxFrame of 0 it would return -1.
            if (particle.CurrentFrame < particle.MaxFrame) {
                particle.CurrentFrame = FrameAt(particle);
                const SpriteFrameEcsData frame =
                    ReadOnlyParticleData::SpriteSheetParticleData.TryGetValue(particle.Id, particle.CurrentFrame);
                uv = SpriteUv::Of(frame.Uvs);
                color.Value = frame.Color;
            }
            // Endless needs its own test, because -1 is less than the elapsed time and would end
            // the particle at once. Running out of frames ends nothing: a single run holds its
            // last frame until LifeTime has passed.
            if (particle.LifeTime != Endless && particle.LifeTime < particle.CurrentTime)
                world.Commands().Destroy(entity);
        },
        LightWorkBatch);
}

void RemoveOrphans(World& world)
{
    world.Query<const ParentData>().All<ParticleData>().ForEachParallel(
        [&](Entity entity, const ParentData& parent) {
            // A destroyed parent no longer has a position. Particles without ParentData are not in
            // the query, so this step never touches them.
            if (!world.Has<PositionData>(parent.Value))
                world.Commands().Destroy(entity);
        },
        LightWorkBatch);
}

} // namespace

Entity SpriteSheetParticleSystem::CreateParticle(World& world, const CreateParticleEvent& request)
{
    if (!IsKnown(static_cast<int>(request.Id)))
        return {};
    const Entity entity = world.Create();
    MakeParticle(world, entity, request);
    return entity;
}

Entity SpriteSheetParticleSystem::CreateParticle(CommandBuffer& commands, const CreateParticleEvent& request)
{
    if (!IsKnown(static_cast<int>(request.Id)))
        return {};
    const Entity entity = commands.Create();
    // Playback comes later, so the request is captured by value. The id is tested above, so the
    // caller learns of an unknown one at once.
    commands.Defer([entity, request](World& world) { MakeParticle(world, entity, request); });
    return entity;
}

void SpriteSheetParticleSystem::SpawnParticle(CommandBuffer& commands, const CreateParticleEvent& request)
{
    // With no handle to give back, everything waits until playback, the id test included.
    commands.Defer([request](World& world) { CreateParticle(world, request); });
}

void SpriteSheetParticleSystem::HandleEntityPrefabParticle(World& world, Entity parent, Entity particle)
{
    if (parent && world.Exists(particle))
        world.Add(particle, ParentData{parent});
}

const SpriteSheetParticleData& SpriteSheetParticleSystem::GetParticleData(int id)
{
    if (!IsKnown(id))
        throw std::out_of_range("特效id:" + std::to_string(id));
    return ParticleDataArray[id];
}

void SpriteSheetParticleSystem::GenerateParticleComponent(const std::vector<SpriteSheetParticle>& configs)
{
    ParticleDataArray.clear();
    for (const SpriteSheetParticle& config : configs) {
        // MaxFrame counts Sprites, while the baked frames come from SpriteFrameData, so both need
        // the same length.
        ParticleDataArray.push_back({.Interval = config.Interval,
                                     .MaxFrame = static_cast<int>(config.Sprites.size()),
                                     .Id = config.Id,
                                     .Loop = config.Loop,
                                     .LifeTime = config.LifeTime});
    }
}

// The requests, served in order, only read whether their parents are placed and defer the new particles: the
// particles shown go on beside them.
void SpriteSheetParticleSystem::Update(World& world)
{
    Jobs::Alongside(
        [&] {
            m_Requests.Drain([&world](CreateParticleEvent& request) {
                // A parent without a position is dropped and the particle stands free in the
                // world. If it were kept, RemoveOrphans would destroy the particle.
                if (!world.Has<PositionData>(request.Parent))
                    request.Parent = {};
                SpawnParticle(world.Commands(), request);
            });
        },
        [&] {
            Animate(world);
            RemoveOrphans(world);
        });
}

} // namespace Gloamrun
