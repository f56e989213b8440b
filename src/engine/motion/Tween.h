#pragma once

#include "engine/core/Routine.h"
#include "engine/motion/Ease.h"

namespace Engine {

class Curve;
struct TweenState;

// `Manual` tweens move only in `Tweens::StepManual`.
enum class TweenClock { Engine, Real, Manual };
enum class LoopMode { Restart, BackAndForth };

// Names a running tween, as the functions of Tweens.h give it. A tween first moves when its clock next steps, so
// whatever is set on it in the same breath holds from the start, even if it takes no time. It is dropped with its
// target; once it is over, every call here does nothing.
//     Tweens::Scale(stamp, 1, 0.6f).Eased(Ease::InQuart).OnEnd(this, &Dialog::Shake);
//     co_await Tweens::Fade(group, 0, 0.2f);
class Tween {
public:
    static constexpr int Endless = -1;

    // Shows the motion at a part of its way, which an ease may take outside 0 to 1.
    using Motion = std::function<void(float)>;

    Tween() = default;

    // `begin` is called when the delay has passed, so that it can read the value to start from. `KillAll` and
    // `CompleteAll` find the tween by `target` or by `alias`.
    static Tween Start(Owner target, float seconds, std::function<Motion()> begin, Owner alias = Forever);

    Tween Eased(Ease ease) const;
    Tween Eased(const Curve& curve) const;
    Tween Delayed(float seconds) const;
    // `count` is the number of passes. A sequence always restarts.
    Tween Looped(int count = Endless, LoopMode mode = LoopMode::Restart) const;
    Tween OnClock(TweenClock clock) const;

    // Each takes a `Callback<>`, or its owner and function, and replaces the one before.
    Tween OnStart(Callback<> callback) const;
    Tween OnStep(Callback<> callback) const;
    Tween OnEnd(Callback<> callback) const;
    Tween OnStart(auto&& owner, auto function) const { return OnStart(Callback<>(owner, std::move(function))); }
    Tween OnStep(auto&& owner, auto function) const { return OnStep(Callback<>(owner, std::move(function))); }
    Tween OnEnd(auto&& owner, auto function) const { return OnEnd(Callback<>(owner, std::move(function))); }

    Tween Pause() const;
    Tween Play() const;
    // Stops where it is, without the end callback.
    void Kill() const;
    // Jumps to the end at once, with the callbacks.
    void Complete() const;

    // Not yet ended, killed or dropped; a paused tween is active.
    bool IsActive() const;
    // Waits until it is no longer active.
    Wait operator co_await() const;

private:
    friend class TweenSequence;
    explicit Tween(Handle<TweenState> state) : m_State(state) {}

    Handle<TweenState> m_State;
};

// Tweens one after another or side by side, steered as one. It takes over tweens that have not moved yet, with the
// delays and loops that they have by then.
class TweenSequence : public Tween {
public:
    explicit TweenSequence(Owner owner);

    // Starts when everything so far has ended.
    TweenSequence& Then(Tween tween);
    // Starts together with the one added last.
    TweenSequence& With(Tween tween);
    TweenSequence& ThenWait(float seconds);
    TweenSequence& ThenCall(Callback<> callback);

private:
    float m_LastStart = 0;
};

namespace Tweens {

// A target is the object or component that was given to the function which made the tween. Tweens of placement are
// also found by their scene object.
void KillAll(Owner target);
void CompleteAll(Owner target);

void StepManual(float seconds);

} // namespace Tweens

} // namespace Engine
