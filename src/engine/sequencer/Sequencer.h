#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Signal.h"
#include "engine/data/Shorthand.h"
#include "engine/scene/SceneNeed.h"
#include "engine/scene/SceneReference.h"

#include <optional>

namespace Engine {

class Sequencer;

// A stretch of a cut-scene's time in which something happens. However short it is, a clip that the play head reaches
// is started, given a frame and stopped. To be used in data, a clip lists its `FIELDS_AFTER(SequenceClip, ...)` and is
// named in `REGISTER_TYPES`. An exception from a hook is logged and the cut-scene goes on.
class SequenceClip : public Record, public Tracked {
public:
    static constexpr std::string_view TypeSuffix = "Clip";

    std::optional<float> At; // Seconds; left out, the end of the clip before it on its track.
    float Length = 0;
    FIELDS(At, Length)

    // What it looks for in the playing scene, for a check to look for first.
    virtual std::vector<SceneNeed> Needs() const { return {}; }

protected:
    // For all clips, each time the sequence is played from its beginning: the place to resolve references.
    virtual void OnSequenceStart() {}
    // Also when the sequence resumes inside this clip.
    virtual void OnStart() {}
    // With the seconds since the clip's start; the last call gets its length.
    virtual void OnFrame(float /*seconds*/) {}
    // At the clip's end, and when the sequence is stopped or paused inside it.
    virtual void OnStop() {}

    Sequencer& Player() const { return *m_Player; }
    // Throws when the playing scene has no such object.
    SceneObject& Resolve(const SceneReference& reference) const;

private:
    friend Sequencer;
    enum class Phase { Waiting, Playing, Over };

    float End() const { return *At + Length; }

    Sequencer* m_Player = nullptr;
    Phase m_Phase = Phase::Waiting;
};

// Plays a cut-scene: named tracks of clips along one time axis, on engine time. See docs/story-formats.md.
class Sequencer : public Component {
public:
    OrderedMap<std::string, std::vector<Shorthand<SequenceClip>>> Tracks;
    bool PlayOnEnable = false;
    FIELDS(Tracks, PlayOnEnable)
    void OnLoaded();

    // Raised once for each playing, at its end or by `Stop`, but not when the sequencer is switched off.
    Signal<> Stopped;

    // Starts from the beginning, or resumes when paused.
    void Play();
    void Pause();
    void Stop();

    // What each clip looks for in the scene, by its place "Tracks.Name[i]".
    std::vector<PlacedNeed> SceneNeeds() const;

    bool IsPlaying() const { return m_State == State::Playing; }
    float Position() const { return m_Position; }
    float Length() const { return m_Length; }

protected:
    void OnEnabled() override { m_IsDueToStart = PlayOnEnable; }
    void OnDisabled() override { Interrupt(State::Stopped); }
    void OnUpdate() override;

private:
    enum class State { Stopped, Playing, Paused };

    void Evaluate();
    void Evaluate(SequenceClip& clip);
    void Interrupt(State state);

    std::vector<SequenceClip*> m_Clips; // In the order of their starts.
    State m_State = State::Stopped;
    float m_Position = 0;
    float m_Length = 0;
    bool m_IsDueToStart = false;
};

} // namespace Engine
