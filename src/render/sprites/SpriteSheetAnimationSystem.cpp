/*
 * Plays animations by counting frames: each animated entity has a counter for its sprite track,
 * its transform track or both, whose key and current frame select a sample in the baked tables.
 * Requests gathered by the writers are filtered in `ApplyRequests` and deferred as commands;
 * `Switch` then finds the animator in the database and `Start` resets the entity's components.
 * Meanwhile `AdvanceAll` moves the existing counters on by the frame's time.
 */
#include "render/sprites/SpriteSheetAnimationSystem.h"

#include "battle/core/TimeSystem.h"
#include "config/sprites/SpriteSheetDatabase.h"
#include "engine/entities/Jobs.h"
#include "engine/entities/World.h"
#include "render/sprites/ReadOnlySpriteData.h"
#include "render/sprites/SpriteComponents.h"

#include <utility>

namespace Gloamrun {
namespace {

// Animations switch among the end-of-frame commands, on units that have each of these already: overwriting them in
// place spares the store's bookkeeping of an add, whose record of the unit's pools is seldom in the cache. A new unit
// gets them added.
template <class T>
void Overwrite(World& world, Entity entity, const T& value)
{
    if (T* current = world.Find<T>(entity))
        *current = value;
    else
        world.Add(entity, value);
}

// Elapsed time and current frame are left out and so start at zero. The inner braces fill the
// `FrameCounter` base of the counter.
template <class Counter>
void Rewind(World& world, Entity entity, bool play, int key, size_t frameCount)
{
    Overwrite(world, entity, Counter{{.Play = play, .Key = key, .MaxValue = static_cast<int>(frameCount)}});
}

void Start(World& world, Entity entity, const SpriteSheetAnimator& animator, PlayAnim play)
{
    // An index outside the animator's list, negative ones included through the cast, leaves the
    // current animation playing.
    if (static_cast<size_t>(play.AnimationIndex) >= animator.Animations.size())
        return;
    const SpriteSheetAnimation& animation = animator.Animations[play.AnimationIndex];
    const int key = ReadOnlySpriteData::GetAnimationsKey(animator.Id, play.AnimationIndex);
    Overwrite(world, entity, SpriteSheetAnimatorData{animator.Id, play.AnimationIndex});
    Overwrite(world, entity, SpriteSheetAnimationData{animation.WrapMode, animation.Samples, play.PlaySpeed});

    // The counter has to go when the new animation lacks this track, or it would keep playing the
    // old animation's key.
    if (const auto& track = animation.SpriteAnimationData)
        Rewind<SpriteIndex>(world, entity, animation.PlayOnStart, key, track->Sprites.size());
    else
        world.Remove<SpriteIndex>(entity);

    // The positions alone set the length. Rotation and scale are read with the same frame number
    // and give zero beyond a shorter run.
    if (const auto& track = animation.TransformAnimationData)
        Rewind<TransformIndex>(world, entity, animation.PlayOnStart, key, track->Position.size());
    else
        world.Remove<TransformIndex>(entity);
}

// Runs later than the check in `ApplyRequests`, so it looks for the component again.
void Switch(World& world, Entity entity, PlayAnim play)
{
    const SpriteSheetDatabase* database = ReadOnlySpriteData::SpriteSheetDatabase;
    const auto* current = world.Find<SpriteSheetAnimatorData>(entity);
    if (database && current && static_cast<size_t>(current->AnimatorId) < database->SpriteSheetAnimators.size())
        Start(world, entity, database->SpriteSheetAnimators[current->AnimatorId], play);
}

void Advance(FrameCounter& counter, const SpriteSheetAnimationData& animation, float deltaTime)
{
    if (!counter.Play)
        return;
    // A unit that is slowed below a standstill stays on its first frame.
    counter.ElapsedFrames = std::max(0.0f, counter.ElapsedFrames + animation.Speed * (deltaTime * animation.Samples));
    // With 10 samples, speed 1.5 and a step of 0.02 seconds, a call adds 0.3 frames; after four
    // calls 1.2 have elapsed and frame 1 shows.
    if (counter.ElapsedFrames < counter.MaxValue) {
        counter.Value = FloorToInt(counter.ElapsedFrames);
        return;
    }
    // The end shows the last frame and drops the surplus: with 4 frames, 3.9 + 0.3 gives frame 3
    // and an elapsed count of 0, from which a loop goes on in the next call. Other modes stop
    // here. An empty track gets frame -1, which the tables answer with zeros.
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

void SpriteSheetAnimationSystem::AddSpriteSheetAnimatorComponent(World& world, Entity entity,
                                                                 const SpriteSheetAnimator* animator)
{
    if (animator)
        Start(world, entity, *animator, {animator->DefaultAnimationIndex, 1});
}

PlayAnimWriter& SpriteSheetAnimationSystem::GetParallelWriter(const EntitySystem& system)
{
    for (PlayAnimWriter& writer : m_Writers) {
        if (writer.m_Owner == &system)
            return writer;
    }
    // A deque does not move its elements when it grows at the end, so references handed out
    // earlier stay valid.
    return m_Writers.emplace_back(system);
}

// The requests, served in order, only read whether their targets are animated and defer the switch: the counters go
// on beside them.
void SpriteSheetAnimationSystem::Update(World& world)
{
    Jobs::Alongside(
        [&] {
            for (PlayAnimWriter& writer : m_Writers)
                ApplyRequests(world, writer);
        },
        [&] {
            AdvanceAll<SpriteIndex>(world);
            AdvanceAll<TransformIndex>(world);
        });
}

// The writers themselves stay, since their users keep them.
void SpriteSheetAnimationSystem::ReleaseMemory()
{
    for (PlayAnimWriter& writer : m_Writers)
        writer.m_Requests.ReleaseMemory();
    m_Served = {};
}

void SpriteSheetAnimationSystem::ApplyRequests(World& world, PlayAnimWriter& writer)
{
    // Cleared for each writer, so the first request wins only within one writer; two writers can
    // each defer a switch for the same entity.
    m_Served.clear();
    writer.m_Requests.Drain([&](const PlayAnimWriter::Request& request) {
        if (!world.Has<SpriteSheetAnimatorData>(request.Target))
            return;
        const size_t slot = request.Target.Index;
        m_Served.resize(std::max(m_Served.size(), slot + 1));
        // Stores the target and compares it with the slot's previous holder in one step. The whole
        // entity is compared, not just its index.
        if (std::exchange(m_Served[slot], request.Target) == request.Target)
            return;
        // `Switch` may add or remove counters, which must not happen while `AdvanceAll` walks
        // them. The request is captured by value because the command outlives this callback.
        world.Commands().Defer([request](World& world) { Switch(world, request.Target, request.Play); });
    });
}

} // namespace Gloamrun
