#include "render/sprites/SpriteSheetAnimationSystem.h"

#include "battle/core/TimeSystem.h"
#include "engine/entities/World.h"
#include "render/sprites/SpriteComponents.h"

namespace Gloamrun {
namespace {

void Advance(FrameCounter& counter, const SpriteSheetAnimationData& animation, float deltaTime)
{
    if (!counter.Play)
        return;
    // A unit that is slowed below a standstill stays on its first frame.
    counter.ElapsedFrames = std::max(0.0f, counter.ElapsedFrames + animation.Speed * (deltaTime * animation.Samples));
    if (counter.ElapsedFrames < counter.MaxValue) {
        counter.Value = FloorToInt(counter.ElapsedFrames);
        return;
    }
    counter.ElapsedFrames = 0;
    counter.Value = counter.MaxValue - 1;
    counter.Play = animation.WrapMode == SpriteSheetWrapMode::Loop;
}

template <class Counter>
void AdvanceAll(World& world)
{
    const float deltaTime = TimeSystem::DeltaTime();
    world.Query<Counter, const SpriteSheetAnimationData>().template None<DisableAnimation>().ForEachParallel(
        [deltaTime](Counter& counter, const SpriteSheetAnimationData& animation) {
            Advance(counter, animation, deltaTime);
        },
        LightWorkBatch);
}

} // namespace

PlayAnimWriter& SpriteSheetAnimationSystem::GetParallelWriter(const EntitySystem& system)
{
    for (PlayAnimWriter& writer : m_Writers) {
        if (writer.m_Owner == &system)
            return writer;
    }
    return m_Writers.emplace_back(system);
}

void SpriteSheetAnimationSystem::Update(World& world)
{
    for (PlayAnimWriter& writer : m_Writers)
        ApplyRequests(world, writer);
    AdvanceAll<SpriteIndex>(world);
    AdvanceAll<TransformIndex>(world);
}

void SpriteSheetAnimationSystem::ApplyRequests(World& world, PlayAnimWriter& writer)
{
    m_Served.clear();
    writer.m_Requests.Drain([&](const PlayAnimWriter::Request& request) {
        if (!world.Has<SpriteSheetAnimatorData>(request.Target))
            return;
        const size_t slot = request.Target.Index;
        m_Served.resize(std::max(m_Served.size(), slot + 1));
        if (std::exchange(m_Served[slot], request.Target) == request.Target)
            return;
        // TODO(wire): start the animation once the animators can be read.
    });
}

} // namespace Gloamrun
