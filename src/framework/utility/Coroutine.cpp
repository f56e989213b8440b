/*
 * Defines the shared waits and the routines that call an action after a delay. The routines take
 * their action by value, so it lives in the routine while that is suspended.
 */
#include "framework/utility/Coroutine.h"

namespace QuorvexFramework {

namespace Utility::WaitFor {
const Wait EndOfFrame = Engine::EndOfFrame();
const Wait Second_2 = Seconds(2);
const Wait Second_1 = Seconds(1);
const Wait Second_1_5 = Seconds(1.5);
const Wait Second_0_8 = Seconds(0.8);
const Wait Second_0_5 = Seconds(0.5);
const Wait Second_0_4 = Seconds(0.4);
const Wait Second_0_2 = Seconds(0.2);
// The name stands for 0.15 seconds, while `Second_1_5` is 1.5.
const Wait Second_0_1_5 = Seconds(0.15);
const Wait Second_0_1 = Seconds(0.1);
const Wait Second_10 = Seconds(10);
const Wait Second_60 = Seconds(60);
// The one wait here in real seconds.
const Wait RealtimeSecond_0_0_3 = RealSeconds(0.03);
} // namespace Utility::WaitFor

// Not a coroutine itself: it just passes on the routine of `DelayFrameMethod`.
Routine Delays::NextFrameMethod(Callback<> action)
{
    return DelayFrameMethod(1, std::move(action));
}

Routine Delays::DelayFrameMethod(int waitFrame, Callback<> action)
{
    co_await Frames(waitFrame);
    action();
}

// Waits one second at a time; zero or less calls the action without waiting. The argument's type
// picks the overload: 3 comes here, 3.0 goes to the single wait below.
Routine Delays::DelaySecondMethod(int waitSecond, Callback<> action)
{
    for (int second = 0; second < waitSecond; ++second)
        co_await Utility::WaitFor::Second_1;
    action();
}

Routine Delays::DelaySecondMethod(double waitSecond, Callback<> action)
{
    co_await Seconds(waitSecond);
    action();
}

} // namespace QuorvexFramework
