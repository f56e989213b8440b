// The stock clips of a cut-scene. They are only ever made from data.

#include "engine/audio/AudioSource.h"
#include "engine/gfx/Viewpoint.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Binding.h"
#include "engine/sequencer/Sequencer.h"

namespace Engine {
namespace {

// Shows an object for the length of the clip, and hides it before and after.
class ActivationClip : public SequenceClip {
public:
    SceneReference Target;
    bool StaysActive = false;
    FIELDS_AFTER(SequenceClip, Target, StaysActive)

private:
    void OnSequenceStart() override
    {
        m_Target = Resolve(Target);
        SetActive(false);
    }
    void OnStart() override { SetActive(true); }
    void OnStop() override { SetActive(StaysActive); }

    void SetActive(bool isActive) const
    {
        if (m_Target)
            m_Target->SetActive(isActive);
    }

    Handle<SceneObject> m_Target;
};

// Keyframes, whose paths start at `Target`. The last pose stays.
class AnimationClip : public SequenceClip {
public:
    Keyframes Tracks;
    SceneReference Target{"."};
    bool Loop = false;
    FIELDS_AFTER(SequenceClip, Tracks, Target, Loop)

    void OnLoaded() { Length = Length > 0 ? Length : Tracks.Length(); }

private:
    void OnSequenceStart() override { Tracks.Bind(Resolve(Target)); }
    void OnFrame(float seconds) override
    {
        Tracks.Show(Loop && Tracks.Length() > 0 ? std::fmod(seconds, Tracks.Length()) : seconds);
    }
};

// Starts a state of an object's animator.
class StateClip : public SequenceClip {
public:
    std::string State;
    SceneReference Target;
    FIELDS_AFTER(SequenceClip, State, Target)

private:
    void OnStart() override { Resolve(Target).Require<Animator>().Play(State); }
};

// Without a length of its own, the clip lasts as long as its sound.
class SoundClip : public SequenceClip {
public:
    Asset<AudioClip> Sound;
    float Volume = 1;
    bool Loop = false;
    float FadeOut = 0; // Seconds before the clip's end.
    std::string MixerGroup = "SceneSound";
    FIELDS_AFTER(SequenceClip, Sound, Volume, Loop, FadeOut, MixerGroup)

    void OnLoaded() { Length = Length > 0 || !Sound ? Length : Sound->Length(); }

private:
    void OnSequenceStart() override
    {
        if (!m_Source)
            m_Source = SceneObject::Create("Sound", &Player().Object()).Add<AudioSource>();
        m_Source->Stop();
        m_Source->Clip = Sound;
        m_Source->Loop = Loop;
        m_Source->MixerGroup = MixerGroup;
        m_HasBegun = false;
    }
    void OnStart() override { std::exchange(m_HasBegun, true) ? m_Source->Resume() : m_Source->Play(); }
    void OnFrame(float seconds) override
    {
        m_Source->Volume = Volume * (FadeOut > 0 ? Clamp01((Length - seconds) / FadeOut) : 1);
    }
    void OnStop() override
    {
        if (m_Source)
            m_Source->Pause();
    }

    Handle<AudioSource> m_Source;
    bool m_HasBegun = false;
};

// Enables an object's viewpoint for the length of the clip.
class CameraClip : public SequenceClip {
public:
    SceneReference Target;
    FIELDS_AFTER(SequenceClip, Target)

private:
    void OnSequenceStart() override
    {
        m_Viewpoint = Resolve(Target).Require<Viewpoint>();
        SetEnabled(false);
    }
    void OnStart() override { SetEnabled(true); }
    void OnStop() override { SetEnabled(false); }

    void SetEnabled(bool isEnabled) const
    {
        if (m_Viewpoint)
            m_Viewpoint->SetEnabled(isEnabled);
    }

    Handle<Viewpoint> m_Viewpoint;
};

} // namespace

REGISTER_TYPES(ActivationClip, AnimationClip, StateClip, SoundClip, CameraClip);

} // namespace Engine
