#pragma once

#include "engine/entities/Entity.h"
#include "engine/entities/EntitySystem.h"
#include "engine/entities/ParallelQueue.h"
#include "game/Gloamrun.h"
#include "render/sprites/AnimationComponents.h"

#include <deque>
#include <vector>

namespace Gloamrun {

struct SpriteSheetAnimator;

// One system's requests for animations. Any job may add to it; the first request for an entity in a frame wins.
class PlayAnimWriter {
public:
    explicit PlayAnimWriter(const EntitySystem& owner) : m_Owner(&owner) {}

    void TryAdd(Entity entity, PlayAnim request) { m_Requests.Push({entity, request}); }

private:
    friend class SpriteSheetAnimationSystem;

    struct Request {
        Entity Target;
        PlayAnim Play;
    };

    const EntitySystem* m_Owner;
    ParallelQueue<Request> m_Requests;
};

// Starts the animations that were asked for, which show from the next frame on, and advances all frame counters.
class SpriteSheetAnimationSystem final : public EntitySystem {
public:
    // Makes the entity play the animator's default animation. Nothing happens without an animator.
    static void AddSpriteSheetAnimatorComponent(World& world, Entity entity, const SpriteSheetAnimator* animator);

    // For the main thread. The writer lives as long as this system, so its user may keep it.
    PlayAnimWriter& GetParallelWriter(const EntitySystem& system);

private:
    void Update(World& world) override;
    void ReleaseMemory() override;
    void ApplyRequests(World& world, PlayAnimWriter& writer);

    std::deque<PlayAnimWriter> m_Writers;
    std::vector<Entity> m_Served; // By slot: the entities whose request the current writer has had applied.
};

} // namespace Gloamrun
