#pragma once

#include <string>

// The way from the sources to the device. A source names the group that it sends to.
namespace Engine::AudioMixer {

// A group whose volume was never set has 1.
void SetGroupVolume(const std::string& group, float volume);

// Silences all output. Sources keep time meanwhile, so that no backlog of sounds bursts out afterwards.
void SetPaused(bool isPaused);
bool IsPaused();

// The factor on everything that is sent to the group.
float Gain(const std::string& group);

} // namespace Engine::AudioMixer
