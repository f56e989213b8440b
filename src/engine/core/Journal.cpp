/*
 * Passes log messages to the standard error stream and to the living subscriptions. Settings and
 * subscriptions share one state behind one lock, which is held while listeners run.
 */
#include "engine/core/Journal.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace Engine {
namespace {

struct State {
    // Recursive, because a listener runs under the lock and may itself write, subscribe or change
    // a setting on the same thread.
    std::recursive_mutex Mutex;
    std::vector<Journal::Subscription*> Subscriptions;
    bool IsEnabled = true;
    Severity PrintThreshold = Severity::Warning;
};

// Never destroyed, so that other statics can still log while the process ends.
State& Shared()
{
    static State& state = *new State;
    return state;
}

} // namespace

Journal::Subscription::Subscription(Listener listener) : m_Listener(std::move(listener))
{
    const std::scoped_lock lock(Shared().Mutex);
    Shared().Subscriptions.push_back(this);
}

Journal::Subscription::~Subscription()
{
    const std::scoped_lock lock(Shared().Mutex);
    std::erase(Shared().Subscriptions, this);
}

void Journal::Write(Severity severity, const std::string& message)
{
    // In the order of Severity, whose value is the index.
    static constexpr const char* Labels[] = {"debug", "info", "warning", "error"};
    State& state = Shared();
    const std::scoped_lock lock(state.Mutex);
    if (!state.IsEnabled)
        return;
    if (severity >= state.PrintThreshold)
        std::fprintf(stderr, "%s: %s\n", Labels[static_cast<int>(severity)], message.c_str());
    // Walks by index, since a listener that subscribes grows the list and would invalidate
    // iterators.
    for (size_t i = 0; i < state.Subscriptions.size(); ++i)
        state.Subscriptions[i]->m_Listener(severity, message);
}

void Journal::SetEnabled(bool isEnabled)
{
    const std::scoped_lock lock(Shared().Mutex);
    Shared().IsEnabled = isEnabled;
}

void Journal::SetPrintThreshold(Severity severity)
{
    const std::scoped_lock lock(Shared().Mutex);
    Shared().PrintThreshold = severity;
}

} // namespace Engine
