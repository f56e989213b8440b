#pragma once

#include <functional>

namespace Testing {

// Tests mostly run in a process each, but where several share one, a test must find the process as a fresh one would
// be. After each test the scene is shut down, then the resets that the layers above the engine add here run in the
// order of adding, and last the engine's own state goes back to the start.
void AfterEachTest(std::function<void()> reset);

} // namespace Testing
