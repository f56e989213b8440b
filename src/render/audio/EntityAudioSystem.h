#pragma once

#include "engine/core/Handle.h"
#include "engine/entities/EntitySystem.h"
#include "framework/audio/AudioEnum.h"
#include "game/Gloamrun.h"

#include <vector>

namespace QuorvexFramework {
class SoundAgentHelper;
}

namespace Gloamrun {

// How one kind of battle sound is rationed. A sound holds a place while it plays and through a cool-down after that.
struct SoundRation {
    std::vector<AudioEnum> AudioEnumsList; // The variants.
    int EntityCountScale = 1;              // Places for each counted entity.
    int MaxPlayingAudioCount = 0;
    int MaxAudioCount = 0;             // Places.
    float PlayingAudioMinInterval = 0; // Battle seconds from one start to the next.
    float MinColdDownTime = 0;
    float MaxColdDownTime = 0;
};

// Plays a few sounds for however many events of one kind there are, so that a great battle does not drown the mix.
class EntityAudioSystem : public EntitySystem, public Tracked {
public:
    int PlayingAudioCount() const { return m_PlayingAudioCount; }
    // The places that are taken.
    int CurrentAudioCount() const { return m_CurrentAudioCount; }

    // Starts the cool-down of each sound that has ended.
    void ReleaseEndedSounds();

protected:
    EntityAudioSystem(World& world, const EntityFilter& events, SoundRation ration);

private:
    void Update(World& world) override;
    void StartSound();
    void OnSoundStarted(SoundAgentHelper* agent);

    EntityFilter m_Events;
    SoundRation m_Ration;
    std::vector<Handle<SoundAgentHelper>> m_Agents;
    int m_PlayingAudioCount = 0;
    int m_CurrentAudioCount = 0;
    float m_CurrentPlayingAudioInterval = 0; // A sound may start when this is negative.
};

// Ends each frame's requests for sounds, and frees the places of the sounds that have ended.
class EndEntityAudioSystem final : public EntitySystem {
public:
    void Register(EntityAudioSystem& member) { m_Members.push_back(&member); }

private:
    void Update(World& world) override;

    std::vector<EntityAudioSystem*> m_Members;
};

} // namespace Gloamrun
