/*
 * Keeps the tweens in one list and moves them forward by the clock that each has chosen. NewTween
 * adds to the list and hooks StepFrame into the frame loop. Step adds the time to a tween and
 * calls Seek, which raises the callbacks and applies the motion through Show. Parts of a sequence
 * are passed over by Step and get their time from the sequence's own Show. Tweens that are no
 * longer active stay in the list until the end of StepFrame.
 */
#include "engine/motion/Tween.h"

#include "engine/core/Journal.h"
#include "engine/core/Time.h"
#include "engine/motion/Curve.h"
#include "engine/scene/FrameLoop.h"

#include <algorithm>
#include <limits>

namespace Engine {

struct TweenState : Tracked {
    struct Part {
        // Counted in seconds from the start of the sequence's pass, without the sequence's delay.
        double Start = 0;
        std::shared_ptr<TweenState> State;
    };

    Owner Target;
    Owner Alias;
    Owner Sequence = Forever;
    // Runs once, when the delay is over, and makes the Motion that is used from then on.
    std::function<Tween::Motion()> Begin;
    Tween::Motion Motion;
    std::function<float(float)> Easing = std::bind_front(ApplyEase, DefaultEase);
    std::vector<Part> Parts;
    Callback<> Started, Stepped, Ended;

    // One pass only, without the delay.
    float Duration = 0;
    float Delay = 0;
    int Passes = 1;
    LoopMode Mode = LoopMode::Restart;
    TweenClock Clock = TweenClock::Engine;

    double Elapsed = 0;
    int Pass = 0;
    bool IsPaused = false;
    bool HasStarted = false;
    bool HasEnded = false;
    bool IsKilled = false;

    bool IsPart() const { return Sequence != Forever; }
    bool IsActive() const
    {
        // A part also stops counting as active when its sequence is gone.
        return !HasEnded && !IsKilled && Target.IsAlive() && Alias.IsAlive() && Sequence.IsAlive();
    }
    double Length() const;
    void Seek(double time);
    void Complete();
    void Kill() { IsKilled = true; }

private:
    void Show(double time);
    void Rewind();
};

namespace {

// Steps add up to a hair under a round duration, which must not cost a frame.
constexpr double EndTolerance = 1e-5;

using TweenList = std::vector<std::shared_ptr<TweenState>>;

TweenList& AllTweens()
{
    // Never destroyed, so the list stays usable while other statics are torn down at exit.
    static TweenList& tweens = *new TweenList;
    return tweens;
}

// A copy, because callbacks start and kill tweens while the list is walked.
TweenList Snapshot()
{
    return AllTweens();
}

void Step(TweenClock clock, float seconds)
{
    for (const auto& tween : Snapshot()) {
        if (tween->Clock != clock || tween->IsPaused || tween->IsPart())
            continue;
        // An exception from a callback or motion kills that tween alone, and the rest still get
        // their step.
        try {
            tween->Seek(tween->Elapsed += seconds);
        } catch (const std::exception& error) {
            Journal::Write(Severity::Error, error.what());
            tween->Kill();
        }
    }
}

void StepFrame()
{
    Step(TweenClock::Engine, Time::Delta());
    Step(TweenClock::Real, Time::RealDelta());
    // Covers all clocks, so finished tweens on the manual clock leave the list here too.
    std::erase_if(AllTweens(), [](const auto& tween) { return !tween->IsActive(); });
}

TweenState& NewTween(Owner target, Owner alias)
{
    // A static local is set up once, so StepFrame is registered with the first tween and not
    // again.
    [[maybe_unused]] static const ListenerId stepping = FrameLoop::On(FramePhase::Motion).Add(Forever, StepFrame);
    TweenState& tween = *AllTweens().emplace_back(std::make_shared<TweenState>());
    tween.Target = target;
    tween.Alias = alias;
    return tween;
}

void ForEachOf(Owner target, void (TweenState::*action)())
{
    for (const auto& tween : Snapshot()) {
        // Forever stands for "no alias", so it must not match the alias of every tween that has
        // none.
        if (tween->Target == target || (tween->Alias == target && target != Forever))
            (*tween.*action)();
    }
}

} // namespace

double TweenState::Length() const
{
    // The delay counts once: Delay 0.5, Duration 1 and three Passes make 3.5 seconds.
    return Passes == Tween::Endless ? std::numeric_limits<double>::infinity() : Delay + double{Duration} * Passes;
}

// Time only moves forward. Any callback may kill or complete this tween, hence the repeated checks.
void TweenState::Seek(double time)
{
    if (!IsActive() || time + EndTolerance < Delay)
        return;
    // The flag is set before the call, so a callback that completes the tween does not raise
    // Started twice.
    if (!std::exchange(HasStarted, true))
        Started();
    // Begin is emptied but Motion stays, so a part that was rewound repeats the same motion in the
    // next pass.
    if (IsActive() && Begin)
        Motion = std::exchange(Begin, {})();

    // A tween without a duration ends at once, even an endless one, which also avoids dividing by
    // zero below.
    const bool isEnd = time + EndTolerance >= Length() || Duration <= 0;
    const double played = std::max(time - Delay, 0.0);
    // At the end the last pass is meant: with Duration 1 and three Passes, 3 seconds played would
    // give 3, but the last index is 2.
    const int pass = isEnd ? std::max(Passes - 1, 0) : static_cast<int>(played / Duration);
    // Finishes each pass that this step has crossed, so a long frame still runs the parts to their
    // end before they are rewound.
    for (; Pass < pass && IsActive(); ++Pass) {
        if (!Parts.empty())
            Show(Duration);
        for (const Part& part : Parts)
            part.State->Rewind();
    }
    if (IsActive())
        Show(isEnd ? Duration : played - double{Duration} * pass);
    if (IsActive())
        Stepped();
    if (isEnd && IsActive()) {
        // Set before the callback, so the tween already counts as inactive there and cannot end a
        // second time.
        HasEnded = true;
        Ended();
    }
}

void TweenState::Show(double time)
{
    // A part that is not due yet gets a negative time, which its Seek ignores. The loop stops as
    // soon as a part's callback ends the sequence.
    for (size_t i = 0; i < Parts.size() && IsActive(); ++i)
        Parts[i].State->Seek(time - Parts[i].Start);
    if (!Motion)
        return;
    const float progress = Duration > 0 ? static_cast<float>(time / Duration) : 1;
    // Odd passes run backwards, so a progress of 0.25 is eased as 0.75. The parts above get their
    // time forwards in either mode.
    const bool isReturning = Mode == LoopMode::BackAndForth && Pass % 2 == 1;
    Motion(Easing(isReturning ? 1 - progress : progress));
}

void TweenState::Rewind()
{
    // IsKilled is left alone, so a killed part stays out of later passes.
    HasStarted = HasEnded = false;
    Pass = 0;
    for (const Part& part : Parts)
        part.State->Rewind();
}

void TweenState::Complete()
{
    // An endless tween has no end to seek, so the current pass becomes its last: at Pass 2, Passes
    // becomes 3.
    if (Passes == Tween::Endless)
        Passes = Pass + 1;
    Seek(Length());
}

Tween Tween::Start(Owner target, float seconds, std::function<Motion()> begin, Owner alias)
{
    TweenState& tween = NewTween(target, alias);
    tween.Duration = seconds > 0 ? seconds : 0;
    tween.Begin = std::move(begin);
    return Tween(tween);
}

Tween Tween::Eased(Ease ease) const
{
    if (m_State)
        m_State->Easing = std::bind_front(ApplyEase, ease);
    return *this;
}

Tween Tween::Eased(const Curve& curve) const
{
    // Progress is stretched over the curve's own time: with the last key at 2, half way evaluates
    // at 1. A curve without keys leaves the easing as it was.
    if (m_State && !curve.Keys().empty())
        m_State->Easing = [curve](float progress) { return curve.Evaluate(progress * curve.Keys().back().Time); };
    return *this;
}

Tween Tween::Delayed(float seconds) const
{
    if (m_State)
        m_State->Delay = seconds;
    return *this;
}

Tween Tween::Looped(int count, LoopMode mode) const
{
    if (m_State) {
        // A negative count means endless, and 0 still plays once.
        m_State->Passes = count < 0 ? Endless : std::max(count, 1);
        m_State->Mode = mode;
    }
    return *this;
}

Tween Tween::OnClock(TweenClock clock) const
{
    if (m_State)
        m_State->Clock = clock;
    return *this;
}

Tween Tween::OnStart(Callback<> callback) const
{
    if (m_State)
        m_State->Started = std::move(callback);
    return *this;
}

Tween Tween::OnStep(Callback<> callback) const
{
    if (m_State)
        m_State->Stepped = std::move(callback);
    return *this;
}

Tween Tween::OnEnd(Callback<> callback) const
{
    // A callback given to a tween that has already ended is dropped, not called late.
    if (IsActive())
        m_State->Ended = std::move(callback);
    return *this;
}

Tween Tween::Pause() const
{
    if (m_State)
        m_State->IsPaused = true;
    return *this;
}

Tween Tween::Play() const
{
    if (m_State)
        m_State->IsPaused = false;
    return *this;
}

void Tween::Kill() const
{
    if (m_State)
        m_State->Kill();
}

void Tween::Complete() const
{
    if (m_State)
        m_State->Complete();
}

bool Tween::IsActive() const
{
    return m_State && m_State->IsActive();
}

Wait Tween::operator co_await() const
{
    // Also resumes when the tween is killed or its owner is gone, not just at a regular end.
    return Until([tween = *this] { return !tween.IsActive(); });
}

TweenSequence::TweenSequence(Owner owner) : Tween(NewTween(owner, Forever)) {}

TweenSequence& TweenSequence::Then(Tween tween)
{
    // The next part starts where the longest one so far ends. After a part of 1 second and a With
    // of 2, it starts at 2.
    if (m_State)
        m_LastStart = m_State->Duration;
    return With(tween);
}

TweenSequence& TweenSequence::With(Tween tween)
{
    if (!IsActive() || !tween.IsActive())
        return *this;
    // Looks up the owning pointer, because the sequence must keep its part after StepFrame has
    // dropped it from the list.
    const auto part = *std::ranges::find(AllTweens(), tween.m_State.Get(), &std::shared_ptr<TweenState>::get);
    part->Sequence = m_State;
    // An endless part would give the sequence an infinite duration, so it plays one pass.
    if (part->Passes == Endless)
        part->Passes = 1;
    m_State->Parts.push_back({m_LastStart, part});
    m_State->Duration = std::max(m_State->Duration, m_LastStart + static_cast<float>(part->Length()));
    return *this;
}

TweenSequence& TweenSequence::ThenWait(float seconds)
{
    return Then(Start(Forever, seconds, {}));
}

TweenSequence& TweenSequence::ThenCall(Callback<> callback)
{
    // A part of zero length ends at the first Seek that reaches it, which raises the callback.
    // Being rewound with the others, it is called in each pass of a looped sequence.
    return Then(Start(Forever, 0, {}).OnEnd(std::move(callback)));
}

void Tweens::KillAll(Owner target)
{
    ForEachOf(target, &TweenState::Kill);
}

void Tweens::CompleteAll(Owner target)
{
    ForEachOf(target, &TweenState::Complete);
}

void Tweens::StepManual(float seconds)
{
    // The only place that moves tweens on the manual clock, as StepFrame steps the other two.
    Step(TweenClock::Manual, seconds);
}

} // namespace Engine
