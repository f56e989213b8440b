/*
 * Picks a player for each sound, gives it the clip and the group's volume, and starts it. Volume
 * changes go to the players, the mixer and the listeners alike.
 */
#include "framework/audio/SoundGroupHelper.h"

#include "engine/audio/AudioMixer.h"
#include "engine/scene/Binding.h"

namespace QuorvexFramework {

REGISTER_TYPES(SoundGroupHelper);

void SoundGroupHelper::SetVolume(float volume)
{
    m_Volume = volume;
    for (const auto& player : SoundHelpers)
        player->SetVolume(volume);
    AudioMixer::SetGroupVolume("Scene" + EnumName(m_SoundModuleType), volume);
    m_OnVolumeChanged(volume);
}

SoundAgentHelper& SoundGroupHelper::Play(const AudioUseInfo& info, float fadeInSeconds)
{
    SoundAgentHelper& player = ChoosePlayer();
    player.SetSoundAsset(info);
    // Must come before Play, which takes this volume as the target of a fade-in; a player that was
    // faded out still stands at 0.
    player.SetVolume(m_Volume);
    player.Play(fadeInSeconds);
    return player;
}

void SoundGroupHelper::Stop(float fadeOutSeconds)
{
    for (const auto& player : SoundHelpers)
        player->Stop(fadeOutSeconds);
}

SoundAgentHelper& SoundGroupHelper::ChoosePlayer()
{
    // Music needs a player in SoundHelpers from the start: none is added here, and `at` throws
    // when the list is empty.
    if (m_SoundModuleType == SoundModuleType::Music)
        return *SoundHelpers.at(0);
    for (const auto& player : SoundHelpers) {
        if (!player->IsPlaying()) {
            // Its last user may have stopped it in the middle of a loop.
            player->SetLoop(false);
            return *player;
        }
    }
    return AddPlayer();
}

SoundAgentHelper& SoundGroupHelper::AddPlayer()
{
    // Players are numbered from 0 by the count so far, so the third in the group Sound is named
    // "Sound2".
    SceneObject& object =
        SceneObject::Create(EnumName(m_SoundModuleType) + std::to_string(SoundHelpers.size()), &Object());
    // The source is added first, so that the player's OnCreated finds it instead of adding its
    // own.
    object.Add<AudioSource>().MixerGroup = MixerGroup;
    return *SoundHelpers.emplace_back(object.Add<SoundAgentHelper>());
}

} // namespace QuorvexFramework
