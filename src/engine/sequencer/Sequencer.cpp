/*
 * Plays clips from one flat list sorted by start time. `OnLoaded` fixes the times and fills that
 * list, `Play` rewinds or resumes, `OnUpdate` moves the position, and `Evaluate` brings the clips
 * reached so far up to it. `Interrupt` is the one way out of the playing state, shared by pausing,
 * stopping and disabling.
 */
#include "engine/sequencer/Sequencer.h"

#include "engine/core/Time.h"
#include "engine/scene/Binding.h"

namespace Engine {

REGISTER_TYPES(Sequencer);

SceneObject& SequenceClip::Resolve(const SceneReference& reference) const
{
    return reference.Require(Player().Object());
}

void Sequencer::OnLoaded()
{
    m_Clips.clear();
    for (auto& [name, track] : Tracks) {
        std::erase_if(track, std::logical_not()); // Those that failed to load have been reported.
        float end = 0;
        for (const auto& clip : track) {
            clip->m_Player = this;
            // Two clips of 2 and 3 seconds without an `At` start at 0 and 2, and leave `end` at 5.
            clip->At = clip->At.value_or(end);
            end = clip->End();
            m_Length = std::max(m_Length, end);
            // These pointers are owned by `Tracks`, which must not change afterwards unless this
            // runs again.
            m_Clips.push_back(clip.get());
        }
    }
    // Stable, so that clips of a track with equal starts, such as one of no length and its
    // successor, keep their order.
    std::ranges::stable_sort(m_Clips, {}, &SequenceClip::At);
}

std::vector<PlacedNeed> Sequencer::SceneNeeds() const
{
    std::vector<PlacedNeed> needs;
    for (const auto& [name, track] : Tracks) {
        for (size_t i = 0; i < track.size(); ++i) {
            for (SceneNeed& need : track[i]->Needs())
                needs.push_back({fmt::format("Tracks.{}[{}]", name, i), std::move(need)});
        }
    }
    return needs;
}

void Sequencer::Play()
{
    m_IsDueToStart = false;
    const State before = std::exchange(m_State, State::Playing);
    if (before == State::Playing)
        return;
    if (before == State::Stopped) {
        m_Position = 0;
        for (SequenceClip* clip : m_Clips) {
            clip->m_Phase = SequenceClip::Phase::Waiting;
            Guarded([clip] { clip->OnSequenceStart(); });
        }
    }
    Evaluate();
}

void Sequencer::Pause()
{
    if (IsPlaying())
        Interrupt(State::Paused);
}

void Sequencer::Stop()
{
    if (m_State == State::Stopped)
        return;
    Interrupt(State::Stopped);
    Stopped();
}

void Sequencer::OnUpdate()
{
    if (m_IsDueToStart) {
        Play();
    } else if (IsPlaying()) {
        m_Position += Time::Delta();
        Evaluate();
        // Asks again because a hook may have paused the sequence, and a pause must not turn into a
        // stop.
        if (IsPlaying() && m_Position >= m_Length)
            Stop();
    }
}

// The order of the clips makes one stop before its successor starts.
void Sequencer::Evaluate()
{
    for (SequenceClip* clip : m_Clips) {
        if (!IsPlaying() || m_Position < *clip->At)
            break;
        try {
            Evaluate(*clip);
        } catch (const std::exception& error) {
            Journal::Write(Severity::Error, error.what());
            // The clip is not tried again in this playing, nor does `Interrupt` call its `OnStop`.
            clip->m_Phase = SequenceClip::Phase::Over;
        }
    }
}

// Any hook may stop or pause the sequence, which takes the clip out of its playing phase.
void Sequencer::Evaluate(SequenceClip& clip)
{
    using enum SequenceClip::Phase;
    if (clip.m_Phase == Waiting) {
        clip.m_Phase = Playing;
        clip.OnStart();
    }
    if (clip.m_Phase == Playing)
        clip.OnFrame(std::min(m_Position - *clip.At, clip.Length));
    if (clip.m_Phase == Playing && m_Position >= clip.End()) {
        clip.m_Phase = Over;
        clip.OnStop();
    }
}

void Sequencer::Interrupt(State state)
{
    using enum SequenceClip::Phase;
    m_State = state;
    for (SequenceClip* clip : m_Clips) {
        if (clip->m_Phase == Playing) {
            // A clip with time left waits, so that resuming starts it again. The phase changes
            // before the hook runs, so a nested interruption cannot stop the clip twice.
            clip->m_Phase = m_Position < clip->End() ? Waiting : Over;
            Guarded([clip] { clip->OnStop(); });
        }
    }
}

} // namespace Engine
