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
    // A release that ends a drag, as when the list that holds the button is scrolled, is no click: it would spend what
    // the player never meant to.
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
