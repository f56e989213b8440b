#pragma once

#include "ui/core/UIObject.h"

#include <deque>

namespace Gloamrun {

// Shows the pop-up tips at the top of the screen one at a time. It fills the safe area, and tips are made below it.
class TopTip : public Component {
public:
    // The tip's `RunFlowchart` starts when those before it are gone.
    void AddUIObjectBase(UIObjectBase& tip) { m_WaitList.emplace_back(tip); }

private:
    void OnUpdate() override;

    std::deque<Handle<UIObjectBase>> m_WaitList;
    Handle<UIObjectBase> m_Current;
    RoutineId m_CurrentRoutine;
};

} // namespace Gloamrun
