#include "ui/hud/TopTip.h"

#include "engine/data/Fields.h"

namespace Gloamrun {

REGISTER_TYPES(TopTip);

void TopTip::OnUpdate()
{
    if (m_Current)
        return;
    // The routine of a tip that was destroyed from outside must not run on.
    m_CurrentRoutine.Stop();
    std::erase(m_WaitList, nullptr);
    if (m_WaitList.empty())
        return;
    m_Current = m_WaitList.front();
    m_WaitList.pop_front();
    m_CurrentRoutine = StartRoutine(this, m_Current->RunFlowchart());
}

} // namespace Gloamrun
