#pragma once

#include "engine/core/Signal.h"

namespace Engine {

// The places in a frame where other parts of the engine and the game hook in. `FrameLoop::Step` shows their order.
enum class FramePhase { Input, Motion, Camera, Systems, Layout, Draw };

// Runs frames. The host calls it with measured steps, tests with fixed ones.
class FrameLoop {
public:
    static void Step(float realSeconds);

    // `FrameLoop::On(FramePhase::Motion).Add(Forever, StepTweens)`.
    static Signal<>& On(FramePhase phase);

    // Runs the callback on the main thread at the start of the next frame. Any thread may call this.
    static void Post(Callback<> callback);

    // What the host tells every enabled component.
    static void NotifyFocus(bool hasFocus);
    static void NotifyBackground(bool isInBackground);

    // Asks the host to end the program after this frame.
    static void RequestQuit();
    static bool IsQuitRequested();

    // Tells the components that the program ends, destroys all objects and then raises `OnShutDown`. A killed
    // program ends without the telling.
    static void ShutDown(bool isKilled = false);
    static Signal<>& OnShutDown();
    // Sets the clocks back to zero and forgets posted work, queued loads and a request to quit, as in a program that
    // has just started. Only after `ShutDown`: nothing may be left to see time go back.
    static void StartAfresh();

private:
    static void AdvanceClocks(float realSeconds);
    static void RunFixedSteps();
};

} // namespace Engine
