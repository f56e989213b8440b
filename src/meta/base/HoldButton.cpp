#include "meta/base/HoldButton.h"

#include "engine/core/Time.h"

namespace Gloamrun {

void HoldButton::SetDown(bool isDown)
{
    m_IsDown = isDown;
    m_DownTime = 0;
    Redraw();
}

void HoldButton::OnPointerDown(PointerEvent&)
{
    if (Interactable)
        SetDown(true);
}

void HoldButton::OnPointerUp(PointerEvent& event)
{
    // A finger that drags across the button, as one that scrolls the list it sits in, and lets go on it meant no tap:
    // the click would spend what the button spends unasked.
    if (Interactable && m_IsDown && !event.IsDragging)
        OnClick();
    // A click that has switched it off leaves its look to the listener.
    OnPointerExit(event);
}

void HoldButton::OnPointerExit(PointerEvent&)
{
    if (Interactable)
        SetDown(false);
}

void HoldButton::OnUpdate()
{
    if (!m_IsDown)
        return;
    m_DownTime += Time::Delta();
    if (Interactable && m_DownTime >= PressDurationTime)
        OnPress();
}

} // namespace Gloamrun
