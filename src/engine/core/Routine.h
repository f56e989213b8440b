#pragma once

#include "engine/core/Callback.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <tuple>

namespace Engine {

struct RunningRoutine;
class Wait;

// A coroutine that the frame loop steps. It does nothing until it is given to `StartRoutine` or awaited by another.
// Take its arguments by value, and never make one from a capturing lambda: the captures die before it does.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
    };

    struct promise_type {
        RunningRoutine* Running = nullptr;
        Frame Caller;
        std::exception_ptr Failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, {})) {}
    Routine& operator=(Routine other) noexcept;
    ~Routine();

    // Awaiting a routine runs it as part of the caller, with no frame lost at either end.
    bool await_ready() const { return !m_Frame; }
    Frame await_suspend(Frame caller);
    void await_resume() const;

private:
    friend RunningRoutine;
    explicit Routine(Frame frame) : m_Frame(frame) {}

    Frame m_Frame;
};

// Something to `co_await` in a routine. It is a plain value that any number of routines can use.
class [[nodiscard]] Wait {
public:
    enum class Kind { Frames, EndOfFrame, Seconds, RealSeconds, Condition };

    Wait(Kind kind, double amount) : m_Kind(kind), m_Amount(amount) {}
    explicit Wait(std::function<bool()> condition) : m_Kind(Kind::Condition), m_Condition(std::move(condition)) {}

    bool await_ready() const;
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

private:
    friend RunningRoutine;

    Kind m_Kind;
    double m_Amount = 0;
    std::function<bool()> m_Condition;
};

Wait NextFrame();
// A count of zero or less does not wait.
Wait Frames(int count);
// Waits until this frame has been drawn.
Wait EndOfFrame();
// Both wait for one frame at least.
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
// Tests the condition at once and then once a frame.
Wait Until(std::function<bool()> condition);

// Names a started routine. Awaiting it waits until that routine has ended or been stopped.
class RoutineId {
public:
    RoutineId() = default;

    bool IsRunning() const;
    // A routine that stops itself runs on to its next wait.
    void Stop() const;
    Wait operator co_await() const;

private:
    friend RunningRoutine;
    explicit RoutineId(Handle<RunningRoutine> running) : m_Running(running) {}

    Handle<RunningRoutine> m_Running;
};

// Runs the routine up to its first wait, and on from there once a frame for as long as the host exists.
// A host that is a scene object or a component also loses its routines when the object is deactivated.
RoutineId StartRoutine(Owner host, Routine routine);
void StopRoutines(Owner host);

// Calls the function after so many seconds of engine time, or after so many frames.
RoutineId CallAfter(double seconds, Callback<> callback);
RoutineId CallAfterFrames(int frames, Callback<> callback);

// Lets a routine wait for a callback, and gives it the callback's argument if there is one:
//     co_await Completion<>([&](Callback<> done) { loading->Show(stage, done); });
template <class... Result>
class [[nodiscard]] Completion : Tracked {
public:
    explicit Completion(const std::function<void(Callback<Result...>)>& start)
    {
        start({Owner(GetLifetime()), [this](Result... result) { m_Result.emplace(std::forward<Result>(result)...); }});
    }
    Completion(const Completion&) = delete;

    bool await_ready() const { return m_Result.has_value(); }
    void await_suspend(Routine::Frame frame) const
    {
        Until([this] { return m_Result.has_value(); }).await_suspend(frame);
    }
    auto await_resume()
    {
        if constexpr (sizeof...(Result) == 1)
            return std::get<0>(std::move(*m_Result));
        else if constexpr (sizeof...(Result) > 1)
            return std::move(*m_Result);
    }

private:
    std::optional<std::tuple<std::decay_t<Result>...>> m_Result;
};

// For the frame loop.
void ResumeRoutines();
void ResumeRoutinesAtEndOfFrame();

} // namespace Engine
