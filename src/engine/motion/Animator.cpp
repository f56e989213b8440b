/*
 * Moves the time of one current state forward in each late update and poses the objects from it.
 * OnLoaded checks the state names that the data refers to and binds the tracks, which must happen
 * before Play can show them. Listeners may call Play from inside a signal, and OnLateUpdate
 * compares m_PlayCount to notice that.
 */
#include "engine/motion/Animator.h"

#include "engine/core/Time.h"
#include "engine/scene/Binding.h"

namespace Engine {

REGISTER_TYPES(Animator);

void Animator::OnLoaded()
{
    const auto requireState = [this](const std::string& name) {
        if (!name.empty() && !HasState(name))
            throw DataError(fmt::format("there is no state \"{}\"", name));
    };
    requireState(Default);
    for (const auto& [trigger, name] : Triggers)
        requireState(name);
    for (auto& [name, state] : States) {
        requireState(state.Next);
        state.Tracks.Bind(Object());
    }
}

void Animator::Play(const std::string& state, float normalizedTime)
{
    const AnimatorState* found = States.Find(state);
    if (!found) {
        Journal::Error("{}: the animator has no state \"{}\"", Object().Path(), state);
        return;
    }
    m_Current = state;
    m_Time = Clamp01(normalizedTime) * found->Length;
    m_IsPlaying = true;
    // Counts replays of the same state too, which a comparison of names would miss.
    ++m_PlayCount;
    found->Tracks.Show(m_Time);
}

void Animator::SetTrigger(const std::string& trigger)
{
    if (const std::string* state = Triggers.Find(trigger))
        Play(*state);
    else
        Journal::Error("{}: the animator has no trigger \"{}\"", Object().Path(), trigger);
}

void Animator::OnEnabled()
{
    // A state chosen while the animator was off is still playing here and is kept. OnDisabled
    // clears the flag, so enabling it again starts Default.
    if (!m_IsPlaying && !Default.empty())
        Play(Default);
}

void Animator::OnDisabled()
{
    m_IsPlaying = false;
}

void Animator::OnLateUpdate()
{
    const float step = Speed * (UseRealTime ? Time::RealDelta() : Time::Delta());
    if (!m_IsPlaying || step <= 0)
        return;
    const AnimatorState& state = States.At(m_Current);
    const int playCount = m_PlayCount;
    const float from = m_Time, to = m_Time + step;
    // With Length 1, a step from 0.9 to 1.2 wraps to 0.2. Events from 0.9 to the end are raised
    // first, then those from 0 up to 0.2.
    const bool wraps = state.Loop && state.Length > 0 && to >= state.Length;
    m_Time = wraps ? std::fmod(to, state.Length) : to;
    state.Tracks.Show(m_Time);

    RaiseEvents(state, from, to);
    if (wraps && playCount == m_PlayCount)
        RaiseEvents(state, 0, m_Time);
    if (state.Loop || to < state.Length || playCount != m_PlayCount)
        return;

    // Play overwrites m_Current, so the name is copied first. StateEnded comes after Next has
    // started, so a listener that plays another state has the last word.
    const std::string ended = m_Current;
    m_IsPlaying = false;
    if (!state.Next.empty())
        Play(state.Next);
    StateEnded(ended);
}

void Animator::RaiseEvents(const AnimatorState& state, float from, float to)
{
    for (const auto& [name, time] : state.Events) {
        // The range leaves out `to`, so an event on the border of two steps is raised once. The
        // step that reaches the end includes events at Length itself.
        if (time >= from && (time < to || to >= state.Length))
            EventReached(name);
    }
}

} // namespace Engine
