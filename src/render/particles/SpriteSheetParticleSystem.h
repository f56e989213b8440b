#pragma once

#include "engine/entities/EntitySystem.h"
#include "engine/entities/ParallelQueue.h"
#include "render/particles/CreateParticleEvent.h"
#include "render/particles/ParticleComponents.h"

#include <vector>

namespace Engine {
class CommandBuffer;
} // namespace Engine

namespace Gloamrun {

struct SpriteSheetParticle;

// Makes, animates and ends the battle's effects, which are sprite entities like any other. However a particle is
// asked for, an unknown id makes nothing. A particle with a parent follows it and ends with it.
class SpriteSheetParticleSystem final : public EntitySystem {
public:
    // Any job may push to it, and its user may keep it. The particles appear at the end of the frame in which this
    // system next runs.
    ParallelQueue<CreateParticleEvent>& GetCreateParticleNativeQueue() { return m_Requests; }

    // At once, so not in a parallel job. Null for an unknown id.
    static Entity CreateParticle(World& world, const CreateParticleEvent& request);
    // At playback, with a handle now to which further commands can add. Not in a parallel job.
    static Entity CreateParticle(CommandBuffer& commands, const CreateParticleEvent& request);
    // At playback, from any job.
    static void SpawnParticle(CommandBuffer& commands, const CreateParticleEvent& request);

    // Makes the particle the parent's child. Nothing happens for a null parent.
    static void HandleEntityPrefabParticle(World& world, Entity parent, Entity particle);

    // Throws `std::out_of_range` for an unknown id.
    static const SpriteSheetParticleData& GetParticleData(int id);

    // Fills `ParticleDataArray`.
    static void GenerateParticleComponent(const std::vector<SpriteSheetParticle>& configs);

    // What a new particle starts as, by id.
    static inline std::vector<SpriteSheetParticleData> ParticleDataArray;

private:
    void Update(World& world) override;
    void ReleaseMemory() override { m_Requests.ReleaseMemory(); }

    ParallelQueue<CreateParticleEvent> m_Requests;
};

} // namespace Gloamrun
