#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Signal.h"
#include "engine/motion/Keyframes.h"
#include "engine/scene/Component.h"

namespace Engine {

struct AnimatorState {
    Keyframes Tracks;
    float Length = 0; // Seconds; the time of the last key when that is later.
    bool Loop = false;
    std::string Next;                      // Played when this state ends; without one the last pose stays.
    OrderedMap<std::string, float> Events; // Names for `EventReached`, with their times.

    FIELDS(Tracks, Length, Loop, Next, Events)
    void OnLoaded() { Length = std::max(Length, Tracks.Length()); }
};

// Plays one of several named keyframe animations on its object and those below it. See docs/motion.md.
class Animator : public Component {
public:
    OrderedMap<std::string, AnimatorState> States;
    std::string Default; // Played when the animator is enabled, unless a state was chosen while it was off.
    OrderedMap<std::string, std::string> Triggers; // The state that each trigger plays.
    float Speed = 1;
    bool UseRealTime = false;

    FIELDS(States, Default, Triggers, Speed, UseRealTime)
    void OnLoaded();

    // A state that does not loop has played to its end. One that was replaced before that is not reported.
    Signal<const std::string&> StateEnded;
    Signal<const std::string&> EventReached;

    // Shows the state at once at a part of its length, and plays on from there. An unknown name is logged.
    void Play(const std::string& state, float normalizedTime = 0);
    void SetTrigger(const std::string& trigger);

    bool HasState(const std::string& state) const { return States.Contains(state); }
    const std::string& CurrentState() const { return m_Current; }
    bool IsPlaying() const { return m_IsPlaying; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateUpdate() override;

private:
    void RaiseEvents(const AnimatorState& state, float from, float to);

    std::string m_Current;
    float m_Time = 0;
    bool m_IsPlaying = false;
    int m_PlayCount = 0; // Tells when a listener has started another state.
};

} // namespace Engine
