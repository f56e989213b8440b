/*
 * Holds a volume for each group and one pause flag as process-wide state, which `Gain` joins into
 * a single factor: 0 while paused, otherwise the group's volume exactly as it was set, unclamped.
 */
#include "engine/audio/AudioMixer.h"

#include <unordered_map>

namespace Engine::AudioMixer {
namespace {

std::unordered_map<std::string, float> s_GroupVolumes;
bool s_IsPaused = false;

} // namespace

void SetGroupVolume(const std::string& group, float volume)
{
    s_GroupVolumes[group] = volume;
}

void SetPaused(bool isPaused)
{
    s_IsPaused = isPaused;
}

bool IsPaused()
{
    return s_IsPaused;
}

float Gain(const std::string& group)
{
    if (s_IsPaused)
        return 0;
    const auto found = s_GroupVolumes.find(group);
    return found == s_GroupVolumes.end() ? 1 : found->second;
}

} // namespace Engine::AudioMixer
