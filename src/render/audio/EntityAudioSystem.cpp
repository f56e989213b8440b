/*
 * Plays sounds for groups of entities while keeping their number in bounds. Update counts the
 * matching entities and may start one sound; the audio component answers through OnSoundStarted.
 * At the end, EndEntityAudioSystem destroys the requests and lets each registered system release
 * its finished sounds. Two counters carry the state: one for sounds that play, and one that also
 * includes places still cooling down.
 */
#include "render/audio/EntityAudioSystem.h"

#include "battle/core/TimeSystem.h"
#include "engine/entities/World.h"
#include "framework/audio/AudioComponent.h"
#include "game/Game.h"
#include "render/audio/AudioTags.h"

namespace Gloamrun {

EntityAudioSystem::EntityAudioSystem(World& world, const EntityFilter& events, SoundRation ration)
    : m_Events(events), m_Ration(std::move(ration))
{
    // The end system keeps a pointer to this object, which therefore must stay at its address.
    world.System<EndEntityAudioSystem>().Register(*this);
}

void EntityAudioSystem::Update(World& world)
{
    const int eventCount = QueryCore(world, m_Events).Count();
    const float deltaTime = TimeSystem::DeltaTime();
    if (eventCount == 0 || deltaTime == 0 || !Game::Audio)
        return;

    // Runs down just in frames that get this far, so it stands still while there are no events or
    // time is stopped.
    m_CurrentPlayingAudioInterval -= deltaTime;
    const int places = std::min(eventCount * m_Ration.EntityCountScale, m_Ration.MaxAudioCount);
    // A start resets the interval, so there is at most one in a frame.
    if (m_PlayingAudioCount < m_Ration.MaxPlayingAudioCount && m_CurrentAudioCount < places &&
        m_CurrentPlayingAudioInterval < 0)
        StartSound();
}

void EntityAudioSystem::StartSound()
{
    // Both are counted before the sound is asked for, so sounds whose answer is still due already
    // take up room.
    ++m_PlayingAudioCount;
    ++m_CurrentAudioCount;
    m_CurrentPlayingAudioInterval = m_Ration.PlayingAudioMinInterval;
    const std::vector<AudioEnum>& variants = m_Ration.AudioEnumsList;
    // The ration needs at least one variant, as the number drawn is used as an index.
    const AudioEnum sound = variants[OwnRandom().NextInt(static_cast<int>(variants.size()))];
    Game::Audio->PlaySound(SoundModuleType::Sound, sound, 0, {this, &EntityAudioSystem::OnSoundStarted});
}

void EntityAudioSystem::OnSoundStarted(SoundAgentHelper* agent)
{
    if (agent) {
        m_Agents.emplace_back(agent);
    } else {
        // No sound came of it, so both places are returned at once, without a cool-down.
        --m_PlayingAudioCount;
        --m_CurrentAudioCount;
    }
}

void EntityAudioSystem::ReleaseEndedSounds()
{
    const size_t endedCount = std::erase_if(m_Agents, [](const auto& agent) { return !agent || !agent->IsPlaying(); });
    for (size_t ended = 0; ended < endedCount; ++ended) {
        --m_PlayingAudioCount;
        // The playing place is free now, the other one after the cool-down. With three sounds
        // playing and one ended, the counters read 2 and 3 until then.
        const float coolDown = OwnRandom().NextFloat(m_Ration.MinColdDownTime, m_Ration.MaxColdDownTime);
        CallAfter(coolDown, {this, [this] { --m_CurrentAudioCount; }});
    }
}

void EndEntityAudioSystem::Update(World& world)
{
    // Has to run after the sound systems have counted, or the frame's requests would be gone
    // unheard.
    world.Query<>().All<AudioData>().ForEach([&world](Entity request) { world.Commands().Destroy(request); });
    for (EntityAudioSystem* member : m_Members)
        member->ReleaseEndedSounds();
}

} // namespace Gloamrun
