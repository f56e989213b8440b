#pragma once

#include "engine/core/Handle.h"

#include <functional>

namespace Testing {

// Tests mostly run in a process each, but where several share one, a test must find the process as a fresh one would
// be. After each test the scene is shut down, then the resets that the layers above the engine add here run in the
// order of adding, and last the engine's own state goes back to the start.
void AfterEachTest(std::function<void()> reset);

// Owns what a test hangs on signals, phases and routines that outlive its objects, so that it is dropped when the test
// ends; `Engine::Forever` would carry it into the next test in the same process.
Engine::Owner ThisTest();

} // namespace Testing
