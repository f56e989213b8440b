#pragma once

#include "units/frame/LogicStatus.h"

#include <stdexcept>

// A boss has a `Behavior`, a `LogicStatus` within it, and the `StatusTime` since it was chosen.
namespace Gloamrun::Abilities {

template <class Boss>
void ChooseBehavior(Boss& boss, decltype(Boss::Behavior) behavior)
{
    boss.Behavior = behavior;
    boss.LogicStatus = LogicStatus::Wait;
    boss.StatusTime = 0;
}

// Takes one step of the current behaviour: `start()` in its first frame, `run()` in each of the next until that
// returns true or something else finishes the behaviour, and `finish()`, which says what follows, in the frame after.
template <class Boss, class Start, class Run, class Finish>
void StepBehavior(Boss& boss, const Start& start, const Run& run, const Finish& finish)
{
    switch (boss.LogicStatus) {
    case LogicStatus::Wait:
        boss.LogicStatus = LogicStatus::Running;
        start();
        break;
    case LogicStatus::Running:
        if (run())
            boss.LogicStatus = LogicStatus::Finish;
        break;
    case LogicStatus::Finish:
        finish();
        break;
    default:
        throw std::out_of_range("A boss's LogicStatus is none of Wait, Running and Finish");
    }
}

} // namespace Gloamrun::Abilities
