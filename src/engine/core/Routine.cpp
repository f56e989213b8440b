/*
 * Runs coroutines across frames. A started routine executes at once up to its first wait, which
 * stores what it waits for in the routine's record; two kinds of pass, one of them for the end of
 * the frame, then resume those that are due. An awaited routine shares the record of its caller
 * and hands control back when it finishes. Stopping only sets a mark, and a pass destroys ended
 * routines after its walk.
 */
#include "engine/core/Routine.h"

#include "engine/core/Journal.h"
#include "engine/core/Time.h"

#include <memory>
#include <vector>

namespace Engine {

// A started routine with the routines that it awaits, and what the innermost of them is waiting for.
struct RunningRoutine : Tracked {
    Owner Host;
    Routine Outermost;
    // The frame to resume; it differs from the one in Outermost while a routine awaits another.
    Routine::Frame Innermost;
    Wait Awaited = NextFrame();
    int64_t FrameOfWait = 0;
    double Deadline = 0;
    bool IsStopped = false;
    // A frame on the call stack must not be destroyed, so removal passes over it.
    bool IsExecuting = false;

    static RoutineId Start(Owner host, Routine routine);

    bool IsOver() const { return IsStopped || !Host.IsAlive(); }
    bool WaitsForEndOfFrame() const { return Awaited.m_Kind == Wait::Kind::EndOfFrame; }
    void Suspend(Routine::Frame frame, const Wait& wait);
    bool IsDue() const;
    void Resume();
};

namespace {

// Steps of 1/30 s add up to a hair under a whole second, which must not cost a frame.
constexpr double DeadlineTolerance = 1e-5;

// Held by pointer, so that a record keeps its address when a routine starts another and the list
// grows.
std::vector<std::unique_ptr<RunningRoutine>>& AllRoutines()
{
    static auto& routines = *new std::vector<std::unique_ptr<RunningRoutine>>;
    return routines;
}

void RemoveEndedRoutines()
{
    // Their locals are destroyed only after the list is in order, since those may start or stop routines.
    std::vector<std::unique_ptr<RunningRoutine>> ended;
    for (auto& routine : AllRoutines()) {
        if (routine->IsOver() && !routine->IsExecuting)
            ended.push_back(std::move(routine));
    }
    // Moving the ended ones out left null pointers behind.
    std::erase(AllRoutines(), nullptr);
}

void ResumeDueRoutines(bool atEndOfFrame)
{
    // Routines started during the pass are appended behind this count; they have already run to
    // their first wait.
    const size_t count = AllRoutines().size();
    for (size_t i = 0; i < count; ++i) {
        RunningRoutine& routine = *AllRoutines()[i];
        if (routine.IsOver() || routine.WaitsForEndOfFrame() != atEndOfFrame)
            continue;
        // A condition that throws ends its routine.
        routine.IsStopped = true;
        bool isDue = false;
        Guarded([&] {
            isDue = routine.IsDue();
            // Reached only when the condition did not throw.
            routine.IsStopped = false;
        });
        if (isDue)
            routine.Resume();
    }
    RemoveEndedRoutines();
}

// Both parameters live in the coroutine's frame, so they survive the wait.
Routine CallWhen(Wait wait, Callback<> callback)
{
    co_await wait;
    callback();
}

} // namespace

RoutineId RunningRoutine::Start(Owner host, Routine routine)
{
    if (!host.IsAlive() || !routine.m_Frame)
        return {};
    RunningRoutine& running = *AllRoutines().emplace_back(std::make_unique<RunningRoutine>());
    running.Host = host;
    running.Innermost = routine.m_Frame;
    running.Innermost.promise().Running = &running;
    running.Outermost = std::move(routine);
    running.Resume();
    return RoutineId(running);
}

void RunningRoutine::Suspend(Routine::Frame frame, const Wait& wait)
{
    Innermost = frame;
    Awaited = wait;
    FrameOfWait = Time::FrameCount();
    // Seconds(2) begun at 10 falls due at 11.99999. Frames and conditions get a deadline too, but
    // it is not read.
    Deadline = wait.m_Amount - DeadlineTolerance + (wait.m_Kind == Wait::Kind::Seconds ? Time::Now() : Time::RealNow());
}

bool RunningRoutine::IsDue() const
{
    const int64_t framesWaited = Time::FrameCount() - FrameOfWait;
    switch (Awaited.m_Kind) {
    case Wait::Kind::Frames:
        // Frames(1) begun in frame 7 is due in frame 8.
        return static_cast<double>(framesWaited) >= Awaited.m_Amount;
    case Wait::Kind::EndOfFrame:
        // The pass has already picked the right moment.
        return true;
    case Wait::Kind::Seconds:
        // Even Seconds(0) waits for the next frame.
        return framesWaited > 0 && Time::Now() >= Deadline;
    case Wait::Kind::RealSeconds:
        return framesWaited > 0 && Time::RealNow() >= Deadline;
    case Wait::Kind::Condition:
        return Awaited.m_Condition();
    }
    return false;
}

void RunningRoutine::Resume()
{
    IsExecuting = true;
    Innermost.resume();
    IsExecuting = false;
    // Control may have passed through several frames by now, so the outermost one tells whether
    // all is done. Its stored failure is rethrown here to be logged.
    if (Outermost.m_Frame.done()) {
        IsStopped = true;
        Guarded([this] { Outermost.await_resume(); });
    }
}

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame frame) const noexcept
{
    const promise_type& promise = frame.promise();
    // A stopped routine must not go on in its caller; control returns to Resume instead.
    if (promise.Caller && !promise.Running->IsOver())
        return promise.Caller;
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine other) noexcept
{
    std::swap(m_Frame, other.m_Frame);
    return *this;
}

Routine::~Routine()
{
    if (m_Frame)
        m_Frame.destroy();
}

Routine::Frame Routine::await_suspend(Frame caller)
{
    m_Frame.promise().Caller = caller;
    m_Frame.promise().Running = caller.promise().Running;
    // Returning the frame starts the awaited routine at once.
    return m_Frame;
}

void Routine::await_resume() const
{
    // An awaited routine's failure surfaces in its caller, at the co_await.
    if (m_Frame && m_Frame.promise().Failure)
        std::rethrow_exception(m_Frame.promise().Failure);
}

bool Wait::await_ready() const
{
    // A condition that already holds, or Frames(0), does not suspend at all.
    return m_Kind == Kind::Condition ? m_Condition() : m_Kind == Kind::Frames && m_Amount <= 0;
}

void Wait::await_suspend(Routine::Frame frame) const
{
    frame.promise().Running->Suspend(frame, *this);
}

Wait NextFrame()
{
    return Frames(1);
}

Wait Frames(int count)
{
    return {Wait::Kind::Frames, static_cast<double>(count)};
}

Wait EndOfFrame()
{
    return {Wait::Kind::EndOfFrame, 0};
}

Wait Seconds(double seconds)
{
    return {Wait::Kind::Seconds, seconds};
}

Wait RealSeconds(double seconds)
{
    return {Wait::Kind::RealSeconds, seconds};
}

Wait Until(std::function<bool()> condition)
{
    return Wait(std::move(condition));
}

bool RoutineId::IsRunning() const
{
    return m_Running && !m_Running->IsOver();
}

void RoutineId::Stop() const
{
    // A routine that stops itself still runs on to its next wait.
    if (m_Running)
        m_Running->IsStopped = true;
}

Wait RoutineId::operator co_await() const
{
    // The wait is over when that routine ends or is stopped. The id is copied, as the condition
    // may outlive this object.
    return Until([id = *this] { return !id.IsRunning(); });
}

RoutineId StartRoutine(Owner host, Routine routine)
{
    return RunningRoutine::Start(host, std::move(routine));
}

void StopRoutines(Owner host)
{
    for (const auto& routine : AllRoutines()) {
        if (routine->Host == host)
            routine->IsStopped = true;
    }
}

RoutineId CallAfter(double seconds, Callback<> callback)
{
    // The callback's owner hosts the routine, so the call is dropped when that owner is gone.
    return StartRoutine(callback.GetOwner(), CallWhen(Seconds(seconds), callback));
}

RoutineId CallAfterFrames(int frames, Callback<> callback)
{
    // With zero frames and a living owner, the callback runs before this returns.
    return StartRoutine(callback.GetOwner(), CallWhen(Frames(frames), callback));
}

void ResumeRoutines()
{
    ResumeDueRoutines(false);
}

void ResumeRoutinesAtEndOfFrame()
{
    ResumeDueRoutines(true);
}

} // namespace Engine
