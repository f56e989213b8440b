/*
 * Runs each frame as a fixed sequence and holds what outlasts a frame: listeners, posted
 * callbacks, unspent fixed-step time and the request to quit. `Step` moves the clocks first, so
 * all later stages see the same time, and the public calls feed or hook into that sequence. The
 * mutex guards the posted callbacks alone.
 */
#include "engine/scene/FrameLoop.h"

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneGraph.h"

#include <mutex>

namespace Engine {
namespace {

struct LoopState {
    // Sized by the last phase, so a phase added after `Draw` has to take its place here.
    std::array<Signal<>, static_cast<size_t>(FramePhase::Draw) + 1> Phases;
    Signal<> ShutDown;
    std::mutex PostedMutex;
    std::vector<Callback<>> Posted;
    double UnsteppedSeconds = 0;
    bool IsQuitRequested = false;
};

LoopState& State()
{
    // Never deleted, so it can still be used while static objects are destroyed at exit.
    static LoopState& state = *new LoopState;
    return state;
}

void RaiseGuarded(const Signal<>& signal)
{
    signal.RunEach([](const Callback<>& listener) { Guarded(listener); });
}

void RunPhase(FramePhase phase)
{
    RaiseGuarded(FrameLoop::On(phase));
}

void RunPosted()
{
    std::vector<Callback<>> posted;
    {
        const std::scoped_lock lock(State().PostedMutex);
        // Swapping the list out lets the callbacks run without the lock. One that posts again
        // would otherwise deadlock; as it is, its new callback waits for the next frame.
        posted.swap(State().Posted);
    }
    for (const Callback<>& callback : posted)
        Guarded(callback);
}

} // namespace

void FrameLoop::Step(float realSeconds)
{
    SceneGraph& scene = SceneGraph::Get();
    AdvanceClocks(realSeconds);

    RunPosted();
    Input::BeginFrame();
    RunPhase(FramePhase::Input);
    RunFixedSteps();
    scene.CallRunning(&Component::OnUpdate);
    Assets::CompleteLoads();
    ResumeRoutines();
    RunPhase(FramePhase::Motion);
    RunPhase(FramePhase::Camera);
    RunPhase(FramePhase::Systems);
    scene.CallRunning(&Component::OnLateUpdate);
    // What the frame has destroyed so far is gone before it could be laid out and drawn once more.
    scene.DestroyDoomed();
    RunPhase(FramePhase::Layout);
    RunPhase(FramePhase::Draw);
    ResumeRoutinesAtEndOfFrame();
    // Takes what layout, drawing and the end-of-frame routines have destroyed since the first
    // sweep.
    scene.DestroyDoomed();
}

void FrameLoop::AdvanceClocks(float realSeconds)
{
    ++Time::s_FrameCount;
    Time::s_RealDelta = realSeconds;
    Time::s_RealNow += realSeconds;
    // The cap comes before the scale and leaves the real clock alone. If the longest step were 0.1
    // s, a stall of 0.5 s at half speed would move game time by 0.05 s and real time by 0.5 s.
    Time::s_Delta = std::min(realSeconds, Time::LongestStep) * Time::s_Scale;
    Time::s_Now += Time::s_Delta;
}

void FrameLoop::RunFixedSteps()
{
    double& unstepped = State().UnsteppedSeconds;
    // The remainder carries over to the next frame. If the fixed step were 0.02 s, two frames of
    // 0.035 s would run one step and then two, with 0.01 s left. At a scale of 0 nothing is added
    // and no step runs.
    for (unstepped += Time::Delta(); unstepped >= Time::FixedStep; unstepped -= Time::FixedStep)
        SceneGraph::Get().CallRunning(&Component::OnFixedStep);
}

Signal<>& FrameLoop::On(FramePhase phase)
{
    return State().Phases[static_cast<size_t>(phase)];
}

void FrameLoop::Post(Callback<> callback)
{
    const std::scoped_lock lock(State().PostedMutex);
    State().Posted.push_back(std::move(callback));
}

void FrameLoop::NotifyFocus(bool hasFocus)
{
    SceneGraph::Get().CallRunning(&Component::OnFocus, hasFocus);
}

void FrameLoop::NotifyBackground(bool isInBackground)
{
    SceneGraph::Get().CallRunning(&Component::OnBackground, isInBackground);
}

void FrameLoop::RequestQuit()
{
    State().IsQuitRequested = true;
}

bool FrameLoop::IsQuitRequested()
{
    return State().IsQuitRequested;
}

void FrameLoop::ShutDown(bool isKilled)
{
    SceneGraph& scene = SceneGraph::Get();
    if (!isKilled)
        scene.CallRunning(&Component::OnQuit);
    // Newest first: what was made later may still need the services that were made before it.
    for (auto root = scene.Roots.rbegin(); root != scene.Roots.rend(); ++root)
        (*root)->Destroy();
    scene.DestroyDoomed();
    // Raised only after the objects are gone, so their last hooks run before any listener here
    // shuts something down.
    RaiseGuarded(State().ShutDown);
}

Signal<>& FrameLoop::OnShutDown()
{
    return State().ShutDown;
}

// Listeners of the phases and of the shutdown stay registered, so whatever hooked in once keeps
// working after the restart.
void FrameLoop::StartAfresh()
{
    {
        const std::scoped_lock lock(State().PostedMutex);
        State().Posted.clear();
    }
    // A queued load waits for a later frame than the one that queued it, which would not come for a long time.
    Assets::DropPendingLoads();
    // Time left over here could give the first new frame an extra fixed step.
    State().UnsteppedSeconds = 0;
    State().IsQuitRequested = false;
    Time::s_FrameCount = 0;
    Time::s_Delta = Time::s_RealDelta = 0;
    Time::s_Now = Time::s_RealNow = 0;
    Time::s_Scale = 1;
}

} // namespace Engine
