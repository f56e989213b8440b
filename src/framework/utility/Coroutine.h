#pragma once

#include "engine/core/Routine.h"
#include "framework/core/MonoSingleton.h"

#include <map>
#include <string>

namespace QuorvexFramework {

// A component that is only there to host routines.
class Empty : public Component {};

// Routines that call an action later. They only run once they are started.
struct Delays {
    static Routine NextFrameMethod(Callback<> action);
    // A count of zero or less calls the action inside the start call.
    static Routine DelayFrameMethod(int waitFrame, Callback<> action);
    static Routine DelaySecondMethod(int waitSecond, Callback<> action);
    static Routine DelaySecondMethod(double waitSecond, Callback<> action);
};

// Runs routines for code that has no scene object to run them on, grouped under keys that can be stopped together.
// These routines outlive their callers: give them handles, never `this`.
template <class Self>
class RoutineRunner : public MonoSingleton<Self>, public Delays {
public:
    static RoutineId Run(Routine routine) { return Run({}, std::move(routine)); }
    static RoutineId Run(const std::string& key, Routine routine)
    {
        return StartRoutine(Self::Instance().HostOf(key), std::move(routine));
    }

    // Without a key, stops only the routines that were started without one.
    static void StopAll(const std::string& key = {})
    {
        RoutineRunner& runner = Self::Instance();
        if (key.empty() || runner.m_Hosts.contains(key))
            StopRoutines(runner.HostOf(key));
    }

    static void StopAllCo()
    {
        StopAll();
        for (const auto& [key, host] : Self::Instance().m_Hosts)
            StopRoutines(host);
    }

private:
    Owner HostOf(const std::string& key)
    {
        if (key.empty())
            return this;
        Handle<Empty>& host = m_Hosts[key];
        if (!host)
            host = SceneObject::Create(key, &this->Object()).template Add<Empty>();
        return host;
    }

    std::map<std::string, Handle<Empty>> m_Hosts;
};

namespace Utility {

class Coroutine : public RoutineRunner<Coroutine> {};

// Waits of engine time, which any number of routines can share.
namespace WaitFor {
extern const Wait EndOfFrame, Second_2, Second_1, Second_1_5, Second_0_8, Second_0_5, Second_0_4, Second_0_2,
    Second_0_1_5, Second_0_1, Second_10, Second_60, RealtimeSecond_0_0_3;
}

} // namespace Utility

namespace CoroutineExtension {

inline RoutineId Start(Routine routine, const std::string& key = {})
{
    return Utility::Coroutine::Run(key, std::move(routine));
}

} // namespace CoroutineExtension
} // namespace QuorvexFramework
