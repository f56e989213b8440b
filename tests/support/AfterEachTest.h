#pragma once

#include "engine/core/Handle.h"

#include <functional>
#include <memory>
#include <optional>

namespace Testing {

// Tests mostly run in a process each, but where several share one, a test must find the process as a fresh one would
// be. After each test the scene is shut down, then the resets that the layers above the engine add here run in the
// order of adding, and last the engine's own state goes back to the start.
void AfterEachTest(std::function<void()> reset);

// The first runs once, before the first test, and the second after each test, after those that `AfterEachTest` adds.
void BeforeTheFirstAndAfterEachTest(std::function<void()> before, std::function<void()> after);

// Puts each variable back, after each test, to the value that it had when the tests began.
template <class T>
void KeepAsAtStart(T& variable)
{
    const auto start = std::make_shared<std::optional<T>>();
    BeforeTheFirstAndAfterEachTest([&variable, start] { start->emplace(variable); },
                                   [&variable, start] { variable = **start; });
}

template <class... T>
requires(sizeof...(T) > 1) void KeepAsAtStart(T&... variables)
{
    (KeepAsAtStart(variables), ...);
}

// Owns what a test hangs on signals, phases and routines that outlive its objects, so that it is dropped when the test
// ends; `Engine::Forever` would carry it into the next test in the same process.
Engine::Owner ThisTest();

} // namespace Testing
